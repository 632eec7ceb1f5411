// GameManager: the run state scenes hand to each other. Never saved; one per run.
#pragma once

#include <cstdint>

namespace henna::game {

class GameManager {
  public:
    /// The single run state; created with every member 0 / false on first use.
    static GameManager& Instance();

    bool Initialized = false;  ///< the progress record was loaded in this run
    int32_t objectivesAchieved = 0;
    int32_t selectedPlayer = 0;
    int32_t selectedLevel = 0;
    int32_t totalKills = 0;
    int32_t selectedTexture = 0;
    bool showStats = false;
    /// Special level being played, or -1 for a normal level (set by level selection).
    int32_t selectedEvent = -1;
    int32_t selectedHairs = 0;
    int32_t selectedShade = 0;
    int32_t selectedLash = 0;
    int32_t selectedBLash = 0;
    int32_t selectedLipstick = 0;
    int32_t selectedBindi = 0;
    int32_t selectedEarrings = 0;
    int32_t selectedNosepin = 0;
    int32_t selectedNeckless = 0;
    int32_t selectedDress = 0;
    int32_t selectedVeil = 0;
    int32_t selectedPurse = 0;
    int32_t selectedMala = 0;
    int32_t selectedMangalsutar = 0;
    int32_t selectedMehndi = 0;
    int32_t selectedBangels = 0;
    int32_t selectedBoyDress = 0;

    /// The looks chosen in the dress-up scenes (every category's worn index), in story order:
    /// what a left story takes with it and gets back on Continue.
    template <class V>
    void visitChoices(V& v) {
        v("selectedHairs", selectedHairs);
        v("selectedShade", selectedShade);
        v("selectedLash", selectedLash);
        v("selectedBLash", selectedBLash);
        v("selectedLipstick", selectedLipstick);
        v("selectedBindi", selectedBindi);
        v("selectedEarrings", selectedEarrings);
        v("selectedNosepin", selectedNosepin);
        v("selectedNeckless", selectedNeckless);
        v("selectedDress", selectedDress);
        v("selectedVeil", selectedVeil);
        v("selectedPurse", selectedPurse);
        v("selectedMala", selectedMala);
        v("selectedMangalsutar", selectedMangalsutar);
        v("selectedMehndi", selectedMehndi);
        v("selectedBangels", selectedBangels);
        v("selectedBoyDress", selectedBoyDress);
    }

    /// Every chosen look back to item 0, as in a new run (a new story starts).
    void ClearChoices();
};

/// First-start rule, run by every scene controller when its scene starts: the first scene of
/// a run marks the run state initialised and loads the progress record.
void ApplyFirstStartRule();

}  // namespace henna::game
