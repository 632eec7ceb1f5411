/*
 * Makes the three kinds one after another through a single helper, which keeps two counters: the
 * template turn starts over for each kind, while the spawn point turn carries on across kinds and
 * calls.
 */
#include "game/gameplay/MyEnemySpawner.h"

namespace henna::game {

void MyEnemySpawner::Spawn(int totalRobots, int totalVehicles, int totalAnimals) {
    lastSpawned_.clear();
    SpawNow(robotTemplates, &spawnPoint, totalRobots);
    SpawNow(vehicleTemplates, nullptr, totalVehicles);
    SpawNow(animalTemplates, &spawnPoint, totalAnimals);
}

void MyEnemySpawner::SpawNow(const std::vector<Prefab>& templates,
                             const std::vector<Ref<GameObject>>* points, int spawnCount) {
    for (int pass = 0; pass < spawnCount; ++pass) {
        // A missing template stops this kind for the rest of the call.
        if (spawnIndex >= static_cast<int>(templates.size()) ||
            templates[static_cast<std::size_t>(spawnIndex)].empty())
            break;
        GameObject* copy =
            Instantiate(templates[static_cast<std::size_t>(spawnIndex)], &gameObject());
        // Wraps round, so three copies from two templates use 0, 1, 0.
        spawnIndex = (spawnIndex + 1) % static_cast<int>(templates.size());
        if (!copy) continue;
        lastSpawned_.push_back(copy);
        if (!points || spawnPointIndex >= static_cast<int>(points->size())) continue;
        const GameObject* point = (*points)[static_cast<std::size_t>(spawnPointIndex)].get();
        if (!point) continue;
        copy->transform().SetPosition(point->transform().position());
        copy->transform().SetLocalEulerAngles({0, 0, point->transform().worldRotation()});
        // With three points, two robots take 0 and 1, three animals then take 2, 0 and 1, and the
        // next call starts at 2.
        spawnPointIndex = (spawnPointIndex + 1) % static_cast<int>(points->size());
    }
    // Also reached after the break above, so the next kind begins at its first template.
    spawnIndex = 0;
}

}  // namespace henna::game
