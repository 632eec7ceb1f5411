// StoryBookmark: the left story in the preference store.
#include "game/core/StoryBookmark.h"

#include <string>
#include <vector>

#include "engine/records/Json.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/RunReset.h"
#include "game/core/GameManager.h"

namespace henna::game {
namespace {

// The run state's chosen looks as a record, for the JSON reader and writer.
struct ChosenLooks {
    // A reference, so FromJson writes straight into the live run state and ToJson reads from it.
    GameManager& run;
    template <class V>
    void visit(V& v) {
        run.visitChoices(v);
    }
};

// A damaged bookmark is reported once per run, not on every visit of the menu.
struct BookmarkWarnings {
    std::string reported;
};

void WarnOnce(const std::string& text) {
    BookmarkWarnings& w = RunInstance<BookmarkWarnings>();
    // Only the latest text is held: the same fault twice logs once, but faults A, B, A log three
    // times.
    if (w.reported == text) return;
    w.reported = text;
    Log::Warning(text);
}

std::string Where() {
    return " in " + Prefs::FilePath().string() + "; Continue is not offered";
}

// Yields a value only for a JSON object, so callers can hand it to FromJson without checking its
// kind.
std::optional<nlohmann::ordered_json> SavedChoices() {
    const std::optional<std::string> text = Prefs::FindString(StoryBookmark::kChoicesKey);
    if (!text) {
        WarnOnce(std::string("Story bookmark: \"") + StoryBookmark::kChoicesKey + "\" is missing" +
                 Where());
        return std::nullopt;
    }
    std::string error;
    std::optional<nlohmann::ordered_json> json = ParseJson(*text, &error);
    // Text such as "[1]" parses but is no object; the error is then empty and the message leaves
    // out the parentheses.
    if (!json || !json->is_object()) {
        WarnOnce(std::string("Story bookmark: \"") + StoryBookmark::kChoicesKey +
                 "\" is not a JSON object" + (error.empty() ? "" : " (" + error + ")") + Where());
        return std::nullopt;
    }
    return json;
}

}  // namespace

bool StoryBookmark::IsStoryScene(Scenes scene) {
    // Relies on the enumeration order: GirlSpa (5) to Wedding (13), both included. A scene
    // numbered between them counts as part of the story.
    return scene >= Scenes::GirlSpa && scene <= Scenes::Wedding;
}

void StoryBookmark::Remember(Scenes scene) {
    if (!IsStoryScene(scene)) return;
    ChosenLooks looks{GameManager::Instance()};
    Prefs::SetString(kSceneKey, SceneName(scene));
    // Both keys are set before the one Save, since Saved accepts a scene only together with its
    // looks.
    Prefs::SetString(kChoicesKey, ToJson(looks).dump());
    Prefs::Save();
}

std::optional<Scenes> StoryBookmark::Saved() {
    const std::optional<std::string> name = Prefs::FindString(kSceneKey);
    if (!name) {
        // No key at all is the normal case of no bookmark and stays silent; a key whose value is
        // not text is reported.
        if (Prefs::HasKey(kSceneKey))
            WarnOnce(std::string("Story bookmark: \"") + kSceneKey + "\" is not a text" + Where());
        return std::nullopt;
    }
    const std::optional<Scenes> scene = EnumFromString<Scenes>(*name);
    // A known scene name is not enough: "MyMainMenu" converts to 1, which is outside the story
    // range, and is refused.
    if (!scene || !IsStoryScene(*scene)) {
        WarnOnce(std::string("Story bookmark: \"") + Excerpt(*name) + "\" is not a story scene" +
                 Where());
        return std::nullopt;
    }
    // The looks are checked here too, so a scene is not returned when Resume could not restore
    // them.
    if (!SavedChoices()) return std::nullopt;
    return scene;
}

std::optional<Scenes> StoryBookmark::Resume() {
    const std::optional<Scenes> scene = Saved();
    if (!scene) return std::nullopt;
    const std::optional<nlohmann::ordered_json> json = SavedChoices();
    GameManager& run = GameManager::Instance();
    // Cleared only after the bookmark proved readable, so a failed Resume changes nothing. Without
    // it, looks absent from the JSON would keep the values of the current run.
    run.ClearChoices();
    ChosenLooks looks{run};
    std::vector<std::string> warnings;
    FromJson(*json, looks, &warnings);
    // A look that cannot be read stays item 0, the look of a category never chosen.
    for (const std::string& w : warnings)
        Log::Warning(std::string("Story bookmark: \"") + kChoicesKey + "\": " + w +
                     "; that look starts as item 0");
    return scene;
}

void StoryBookmark::Forget() {
    // One key alone is enough to go on, so half a bookmark is removed too; with neither, the store
    // is not written.
    if (!Prefs::HasKey(kSceneKey) && !Prefs::HasKey(kChoicesKey)) return;
    Prefs::DeleteKey(kSceneKey);
    Prefs::DeleteKey(kChoicesKey);
    Prefs::Save();
}

}  // namespace henna::game
