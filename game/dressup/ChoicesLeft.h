// ChoicesLeft: what is left to choose in a dress-up scene before Next appears.
//
// A tick shows on each category's tab once something of it is put on in this visit, and a
// line says which choices Next still waits for ("Choose 2 more: eye shade, lashes") until the
// scene's completion check has fired; then the line goes. The two can differ: a press on an
// item the player could not buy counts for going on, yet puts nothing on, so it ticks nothing.
// It only reads the scene's categories (their done flags, which are required, what is worn),
// every frame, so the rules stay in the scene.
//
//   {"type": "ChoicesLeft", "scene": "/Controller",
//    "ticks": ["/Canvas/Tabs/Tab1/Tick", ...],        // one per tab, in tab order
//    "names": ["hair style", "eye shade", ...],       // the player's words, in tab order
//    "line": "/Canvas/ChoicesLeft", "text": "/Canvas/ChoicesLeft/Text",
//    "lineFormat": "Choose {0} more: {1}"}
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace henna::game {

class DressUpScene;

class ChoicesLeft final : public Component {
  public:
    Ref<DressUpScene> scene;  ///< whose categories are watched
    std::vector<Ref<GameObject>>
        ticks;                       ///< tab n's tick at n - 1; shown once one of its items is worn
    std::vector<std::string> names;  ///< tab n's name at n - 1, as the line says it
    Ref<GameObject> line;            ///< shown while required choices are left
    Ref<Text> text;                  ///< the line's words
    /// "{0}" becomes how many are left, "{1}" their names joined by ", ". The names and the
    /// format are shown in the player's language.
    std::string lineFormat = "Choose {0} more: {1}";

    template <class V>
    void visit(V& v) {
        v("scene", scene);
        v("ticks", ticks);
        v("names", names);
        v("line", line);
        v("text", text);
        v("lineFormat", lineFormat);
    }

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
    void OnLanguageChanged() override { lineKnown_ = false; }

    /// The line for the required tabs still to do, in tab order ("" when none is left).
    [[nodiscard]] std::string LineFor(const std::vector<int>& tabsLeft) const;

  private:
    void Refresh();

    // The line is written again only when the tabs left or the language change: building it
    // every frame (translations and a format) cost more than all the rest of a dress-up frame.
    std::vector<int> left_;      // this frame's tabs left (kept to spare an allocation)
    std::vector<int> lineLeft_;  // the tabs `line_` was built for
    std::string line_;
    bool lineKnown_ = false;
};

}  // namespace henna::game
