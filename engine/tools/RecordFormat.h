// RecordFormat: the text form of an input recording, written by the recorder and read back
// for replays. Meant to be read and edited by hand:
//
//   henna-record v1 scene=GirlSpa seed=1 screen=540x960
//   # frame kind x y [pointer]       (screen points; blank lines and '#' lines are ignored)
//   31 down 270 512.5
//   32 move 280 515
//   40 up 300 520
//   45 down 60 880 1                 (a finger: pointers 1, 2, ... are fingers)
//   46 up 60 880 1
//   52 key Space down
//   60 key Space up
//   400 end
//
// The first line names the options that shape the run: the start scene, the seed and the
// screen the points were taken on (all optional; unknown names are an error so a typo does not
// pass unnoticed). Then one line per pointer event in dispatch order: the frame it was
// dispatched in (frames count from 1), down, move, up or cancel, the point, and the pointer
// id when it is not 0 (the mouse and the bot are 0; PointerRouter.h); or a key going down or up
// ("<frame> key <name> down|up", names as KeyName gives them). Frames never go back. The optional
// last line "<frame> end" says how many frames the run lasted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerRouter.h"

namespace henna {

/// The options a recording's first line holds.
struct RecordHeader {
    std::string scene;             ///< start scene; empty: not named
    std::optional<uint64_t> seed;  ///< seed of everything random; empty: not named
    std::optional<Vec2> screen;    ///< screen size the points were taken on, in points
};

/// One recorded pointer or key event.
struct RecordedEvent {
    RecordedEvent() = default;
    /// A pointer event.
    RecordedEvent(int64_t f, PointerKind k, Vec2 s, int id = 0)
        : frame(f), kind(k), screen(s), pointerId(id) {}

    int64_t frame = 1;  ///< frame the event was dispatched in (the first frame is 1)
    PointerKind kind = PointerKind::Down;
    Vec2 screen;             ///< screen points
    int pointerId = 0;       ///< >= 0
    std::optional<Key> key;  ///< set for a key event (then `keyDown` counts, not the pointer)
    bool keyDown = false;
    friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

/// A whole recording.
struct Recording {
    RecordHeader header;
    std::vector<RecordedEvent> events;  ///< frames never decrease
    std::optional<int64_t> endFrame;    ///< frames the run lasted, when the file says
};

/// The first fault of a recording's text: 1-based line and what is wrong there.
struct RecordError {
    int line = 0;
    std::string message;
};

/// The magic word and version that open every recording.
inline constexpr std::string_view kRecordMagic = "henna-record";
inline constexpr std::string_view kRecordVersion = "v1";

/// "henna-record v1 scene=... seed=... screen=WxH" (named options only), no newline.
[[nodiscard]] std::string FormatRecordHeader(const RecordHeader& header);
/// "<frame> <kind> <x> <y>[ <pointer>]", no newline; points use the shortest exact form.
[[nodiscard]] std::string FormatRecordedEvent(const RecordedEvent& event);
/// "<frame> end", no newline.
[[nodiscard]] std::string FormatRecordEnd(int64_t frame);

/// "down", "move", "up" or "cancel".
[[nodiscard]] const char* PointerKindName(PointerKind kind);

/// Reads a whole recording; on the first fault returns nothing and fills `error`.
[[nodiscard]] std::optional<Recording> ParseRecording(std::string_view text, RecordError& error);

}  // namespace henna
