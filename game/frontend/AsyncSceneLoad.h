// AsyncSceneLoad: the asynchronous scene load with a percent display, shared by the scenes
// that load their successor in the background (level selection, player selection, gameplay).
//
//   Routine ZNT_PlayerSelection::LoadScene() {
//       PlaySound(nextBtnSFX);                      // the scene's own step before the load
//       StartCoroutine(LoadSceneWithPercent(ui.loadProgressText, ui.loadingFillBar,
//                                           SceneName(NextScene), /*fillBar=*/true));
//       co_return;
//   }
//
// The routine belongs to whichever component starts it and ends with it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace henna::game {

/// The percent text for a load progress of 0..1: the progress times 100 rounded down, then
/// "%"; "100%" from 0.9 on (only the switch to the new scene remains then).
[[nodiscard]] std::string LoadPercentText(float progress);

/// Shows one frame of the load: the percent text, and the bar's fill when `fillBar` is set
/// (full from 0.9 on). Unset elements are skipped.
void ShowLoadProgress(float progress, Text* percentText, Image* bar, bool fillBar);

/// Starts loading `sceneName` asynchronously and shows its progress every frame until the
/// loader reports it done. An unknown scene is the loader's error; the routine then ends.
Routine LoadSceneWithPercent(Ref<Text> percentText, Ref<Image> bar, std::string sceneName,
                             bool fillBar);

}  // namespace henna::game
