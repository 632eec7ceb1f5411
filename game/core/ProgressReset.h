// ProgressReset: starting the game over from the main menu.
#pragma once

namespace henna::game {

/// Puts the progress record back to a new game's (coins, unlocks, levels, item lists), keeping
/// the four settings, clears what the run state carries between scenes (the chosen items and
/// the selected level), and saves. The preference store (the consent answer, the daily reward)
/// is not touched. Returns false when the save failed (it is logged; the record in memory is
/// reset all the same and the next save writes it).
bool ResetProgressKeepingSettings();

}  // namespace henna::game
