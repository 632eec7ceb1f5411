// The bot remembers what it looked up between frames; its answers must still be exactly those of
// a fresh look at the scene as objects come, go, hide and move in the hierarchy.
#include "app/autoplay/SceneView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"

namespace henna::autoplay {
namespace {

class Panel final : public Component {};

TEST(SceneView, FindComponentAnswersAsAFreshSearchWhilePanelsComeAndGo) {
    TestWorld tw;
    World& world = tw.world();
    EXPECT_EQ(FindComponent<Panel>(world), nullptr);

    // One made later (a panel from its template) is found in the next look.
    Panel* first = tw.Create("First")->AddComponent<Panel>();
    EXPECT_EQ(FindComponent<Panel>(world), first);
    Panel* second = tw.Create("Second")->AddComponent<Panel>();
    EXPECT_EQ(FindComponent<Panel>(world), first) << "the first one added stays the first";

    // Going (destroyed at the end of the frame) already counts as gone.
    world.Destroy(&first->gameObject());
    EXPECT_EQ(FindComponent<Panel>(world), second);
    tw.Step();
    EXPECT_EQ(FindComponent<Panel>(world), second);
    world.Destroy(&second->gameObject());
    tw.Step();
    EXPECT_EQ(FindComponent<Panel>(world), nullptr);

    // A new world sees only its own.
    TestWorld other;
    EXPECT_EQ(FindComponent<Panel>(other.world()), nullptr);
    Panel* third = other.Create("Third")->AddComponent<Panel>();
    EXPECT_EQ(FindComponent<Panel>(other.world()), third);
}

Button* AddButton(GameObject* o, const std::string& method) {
    auto* b = o->AddComponent<Button>();
    b->onClick.push_back(PersistentCall{"", "", method, {}});
    return b;
}

std::vector<std::string> NamesOf(const std::vector<Button*>& buttons) {
    std::vector<std::string> names;
    for (Button* b : buttons)
        names.push_back(b->gameObject().name());
    return names;
}

TEST(SceneView, ButtonsComeInDrawingOrderAsTheHierarchyChanges) {
    TestWorld tw;
    World& world = tw.world();
    GameObject* front = tw.Create("Front");
    GameObject* back = tw.Create("Back");
    // Added in another order than they are drawn in.
    AddButton(tw.Create("X", back), "Next");
    GameObject* y = tw.Create("Y", front);
    AddButton(y, "Next");
    AddButton(front, "Next");
    AddButton(tw.Create("Other", front), "Home");
    GameObject* hidden = tw.Create("Hidden", front);
    AddButton(hidden, "Next");
    hidden->SetActive(false);
    GameObject* twice = tw.Create("Twice", back);
    AddButton(twice, "Home");
    AddButton(twice, "Next");  // an object's second button is not what a look at it finds
    EXPECT_EQ(NamesOf(ButtonsCalling(world, "Next")),
              (std::vector<std::string>{"Front", "Y", "X"}));

    // Moved in the hierarchy, shown, switched off: nothing added, and still the answer follows.
    y->SetParent(back);
    hidden->SetActive(true);
    front->GetComponent<Button>()->interactable = false;
    EXPECT_EQ(NamesOf(ButtonsCalling(world, "Next")),
              (std::vector<std::string>{"Hidden", "X", "Y"}));
}

}  // namespace
}  // namespace henna::autoplay
