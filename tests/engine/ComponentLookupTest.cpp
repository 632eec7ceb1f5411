// Finding components by type: a final type is matched by its exact type, any other type by
// everything derived from it, the same answers either way.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"

namespace henna {
namespace {

// Left open for derivation, so a lookup by Shape has to consider derived types, while Circle and
// Square are final and are matched by exact type.
class Shape : public Component {};
class Circle final : public Shape {};
class Square final : public Shape {};

TEST(ComponentLookup, FinalTypesAndTheirBasesFindTheSameComponents) {
    TestWorld tw;
    GameObject* o = tw.Create("Mixed");
    auto* image = o->AddComponent<Image>();
    // The order matters: the square goes on before the circle, so a lookup by Shape has to give
    // the square and one by Circle has to pass over it.
    auto* square = o->AddComponent<Square>();
    auto* box = o->AddComponent<BoxCollider2D>();
    auto* circle = o->AddComponent<Circle>();

    EXPECT_EQ(o->GetComponent<Image>(), image);
    EXPECT_EQ(o->GetComponent<Circle>(), circle) << "not the square before it";
    EXPECT_EQ(o->GetComponent<Square>(), square);
    EXPECT_EQ(o->GetComponent<Shape>(), square) << "the first one derived from it";
    EXPECT_EQ(o->GetComponent<Collider2D>(), box);
    EXPECT_EQ(o->GetComponent<BoxCollider2D>(), box);
    const GameObject* constObject = o;
    // A const in the asked type must not count as a different type.
    EXPECT_EQ(constObject->GetComponent<const Circle>(), circle);

    std::vector<Shape*> shapes;
    o->GetComponents(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape*>{square, circle}));
    std::vector<Circle*> circles;
    tw.Create("Child", o)->AddComponent<Circle>();
    o->GetComponentsInChildren(circles);
    // The object's own circle and its child's: the search takes in the object it starts from, and
    // puts it first.
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0], circle);

    GameObject* plain = tw.Create("Plain");
    EXPECT_EQ(plain->GetComponent<Circle>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Shape>(), nullptr);
}

}  // namespace
}  // namespace henna
