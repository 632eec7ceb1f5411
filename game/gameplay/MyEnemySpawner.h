// MyEnemySpawner: creates enemies of three kinds (robots, vehicles, animals) from template
// objects for the level content. Templates of each kind are used in turn; robots and animals
// stand on a shared rotation of spawn points that runs on from wave to wave, vehicles start
// where their templates stand.
//
//   spawner->Spawn(/*robots*/ 2, /*vehicles*/ 0, /*animals*/ 3);
//
// Copies are created under the spawner's own object, so they end with the level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"

namespace henna::game {

class MyEnemySpawner final : public Component {
  public:
    std::vector<Prefab> robotTemplates;
    std::vector<Prefab> vehicleTemplates;
    std::vector<Prefab> animalTemplates;
    std::vector<Ref<GameObject>> spawnPoint;

    template <class V>
    void visit(V& v) {
        v("robotTemplates", robotTemplates);
        v("vehicleTemplates", vehicleTemplates);
        v("animalTemplates", animalTemplates);
        v("spawnPoint", spawnPoint);
    }

    /// Creates the requested numbers of robots, vehicles and animals, in that order.
    void Spawn(int totalRobots, int totalVehicles, int totalAnimals);

    /// The copies created by the last Spawn call, in creation order (the content arms them).
    [[nodiscard]] const std::vector<GameObject*>& lastSpawned() const { return lastSpawned_; }

  private:
    void SpawNow(const std::vector<Prefab>& templates, const std::vector<Ref<GameObject>>* points,
                 int spawnCount);

    int spawnPointIndex = 0;
    int spawnIndex = 0;
    std::vector<GameObject*> lastSpawned_;
};

}  // namespace henna::game
