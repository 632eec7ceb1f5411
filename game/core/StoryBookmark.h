// StoryBookmark: where an unfinished story was left, so the main menu can offer Continue.
//
//   StoryBookmark::Remember(Scenes::GirlJewelry);   // a story scene starts
//   if (auto scene = StoryBookmark::Resume()) ...   // Continue: the looks are back, load *scene
//   StoryBookmark::Forget();                        // the wedding is over, or a new game
//
// Kept in the preference store, not in the save file (whose format stays as it is), so it
// survives the game being closed, which is how people leave on phones and in a browser tab:
// "ContinueScene" holds the scene's name, "ContinueChoices" the run state's chosen looks as a
// JSON object (GameManager::visitChoices). Each story scene remembers itself and the looks
// chosen before it when it starts. A value that cannot be read (a hand-edited file) is logged
// once as a warning and treated as no bookmark; it is replaced by the next story scene.
#pragma once

#include <optional>

#include "game/core/Scenes.h"

namespace henna::game {

class StoryBookmark {
  public:
    /// Preference keys.
    static constexpr const char* kSceneKey = "ContinueScene";
    static constexpr const char* kChoicesKey = "ContinueChoices";

    /// True for the nine scenes of the story (the bride's spa to the wedding).
    [[nodiscard]] static bool IsStoryScene(Scenes scene);
    /// Keeps `scene` and the run state's chosen looks, and saves the store at once. Scenes
    /// outside the story are ignored.
    static void Remember(Scenes scene);
    /// The story scene kept, or nothing (no bookmark, or one that cannot be read).
    [[nodiscard]] static std::optional<Scenes> Saved();
    /// Puts the kept looks back into the run state and returns the scene to load; nothing
    /// (and the run state untouched) when there is no readable bookmark.
    static std::optional<Scenes> Resume();
    /// Drops the bookmark and saves the store.
    static void Forget();
};

}  // namespace henna::game
