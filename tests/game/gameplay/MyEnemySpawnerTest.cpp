// Enemies come from their templates in turn and stand on the shared spawn-point rotation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"
#include "game/gameplay/MyEnemySpawner.h"

namespace henna::game {
namespace {

// A template held in memory instead of a prefab file. Its x differs from the spawn points' 100 and
// 200, so a test can tell whether an enemy was moved to a point or left where its template stands.
Prefab Template(const std::string& name, float x) {
    nlohmann::ordered_json j = {{"name", name}, {"position", {x, 0}}, {"size", {10, 10}}};
    return Prefab{std::make_shared<const nlohmann::ordered_json>(j), "test:" + name};
}

struct Spawned {
    std::string name;
    float x;
};

std::vector<Spawned> Last(const MyEnemySpawner& s) {
    std::vector<Spawned> out;
    for (GameObject* o : s.lastSpawned())
        out.push_back({o->name(), o->transform().position().x});
    return out;
}

// A spawner with two points, the smallest number on which a rotation can be seen to move on and
// wrap round.
struct SpawnerTest : ::testing::Test {
    SpawnerTest() {
        RegisterGameComponents();
        spawner = tw.Create("Enemies")->AddComponent<MyEnemySpawner>();
        for (float x : {100.0f, 200.0f}) {
            GameObject* p = tw.Create("Point");
            p->transform().SetLocalPosition({x, 50, 0});
            spawner->spawnPoint.emplace_back(p);
        }
    }
    TestWorld tw;
    MyEnemySpawner* spawner = nullptr;
};

// Three robots from two templates come as A, B, A on points 100, 200, 100. That leaves 200 as the
// next point, and the monkey gets it in the second wave because the cart takes no turn in the
// rotation.
TEST_F(SpawnerTest, TemplatesTakeTurnsAndThePointRotationRunsOnAcrossWaves) {
    spawner->robotTemplates = {Template("RobotA", 7), Template("RobotB", 8)};
    spawner->animalTemplates = {Template("Monkey", 9)};
    spawner->vehicleTemplates = {Template("Cart", 333)};
    spawner->Spawn(3, 0, 0);
    std::vector<Spawned> got = Last(*spawner);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].name, "RobotA");
    EXPECT_EQ(got[0].x, 100);
    EXPECT_EQ(got[1].name, "RobotB");
    EXPECT_EQ(got[1].x, 200);
    EXPECT_EQ(got[2].name, "RobotA");
    EXPECT_EQ(got[2].x, 100);
    spawner->Spawn(0, 1, 1);
    got = Last(*spawner);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].name, "Cart");
    EXPECT_EQ(got[0].x, 333);  // vehicles start where their template stands
    EXPECT_EQ(got[1].name, "Monkey");
    EXPECT_EQ(got[1].x, 200);  // the rotation went on from the robots
}

TEST_F(SpawnerTest, AMissingTemplateStopsItsKindAndEmptyPointsKeepTemplatePositions) {
    spawner->robotTemplates = {Template("RobotA", 7), Prefab{}, Template("RobotC", 9)};
    spawner->Spawn(5, 0, 0);
    // Five are asked for and one comes: the second turn meets the empty template and ends the
    // robots there, so RobotC is not reached.
    EXPECT_EQ(Last(*spawner).size(), 1u);
    spawner->spawnPoint.clear();
    spawner->Spawn(1, 0, 0);  // the template index started over
    ASSERT_EQ(Last(*spawner).size(), 1u);
    EXPECT_EQ(Last(*spawner)[0].name, "RobotA");
    EXPECT_EQ(Last(*spawner)[0].x, 7);
    // A negative count spawns nothing, and the list of the last wave is emptied even when a wave
    // brings no one.
    spawner->Spawn(0, -2, 0);
    EXPECT_TRUE(Last(*spawner).empty());
}

}  // namespace
}  // namespace henna::game
