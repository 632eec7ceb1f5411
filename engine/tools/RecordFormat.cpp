/*
 * Writes and reads the text form of an input recording: a header line, one line per event in frame
 * order, and an optional end line. The Format functions each produce one line without its newline.
 * ParseRecording cuts the text into lines, gives the first to ParseHeader and checks the others
 * word by word. It stops at the first fault, leaving the line number and a message in `error`, so
 * a caller gets either a whole recording or none.
 */
#include "engine/tools/RecordFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/RunLimits.h"
#include "engine/records/FloatText.h"
#include "engine/services/Log.h"

namespace henna {
namespace {

// The offending text, cut short: a line of a broken file may be megabytes long.
std::string Quote(std::string_view s) {
    return "\"" + Excerpt(s) + "\"";
}

/// True for the characters that separate words: spaces, tabs and stray carriage returns (an
/// editor may leave several before the newline; kept in a word they would not survive a
/// rewrite of the file).
bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

/// Splits a line into words at separators; a word starting with '#' ends the line.
std::vector<std::string_view> Words(std::string_view line) {
    // The words are views into `line` and hold only as long as the text behind it.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSeparator(line[i]))
            ++i;
        // A '#' counts only where a word starts: "12 up 5 6 # note" gives four words, while "a#b"
        // stays one word.
        if (i >= line.size() || line[i] == '#') break;
        std::size_t j = i;
        while (j < line.size() && !IsSeparator(line[j]))
            ++j;
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// Succeeds only when the number takes up the whole text: "12x" stops at the x and fails, and so
// does a value too large for T. A minus sign passes for signed types, so callers check the lower
// bound themselves.
template <class T>
bool ParseWhole(std::string_view s, T& out) {
    if (s.empty() || s.front() == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

// Refuses infinity and NaN, which would pass through the coordinate mapping as useless points.
// `out` is written only on success.
bool ParseFinite(std::string_view s, float& out) {
    const std::optional<float> value = ParseFloat(s);
    if (!value || !std::isfinite(*value)) return false;
    out = *value;
    return true;
}

std::optional<PointerKind> KindFromName(std::string_view s) {
    if (s == "down") return PointerKind::Down;
    if (s == "move") return PointerKind::Move;
    if (s == "up") return PointerKind::Up;
    if (s == "cancel") return PointerKind::Cancel;
    return std::nullopt;
}

bool ParseScreen(std::string_view s, Vec2& out) {
    // "540x960" splits at index 3 into 540 and 960. With a side missing, as in "540x", there is no
    // number to read and the size is refused.
    const auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    float w = 0, h = 0;
    if (!ParseFinite(s.substr(0, x), w) || !ParseFinite(s.substr(x + 1), h)) return false;
    if (w <= 0 || h <= 0) return false;
    out = {w, h};
    return true;
}

/// Reads the first line; returns false with `message` set on a fault.
bool ParseHeader(std::string_view line, RecordHeader& header, std::string& message) {
    const auto words = Words(line);
    // A blank or comment line has no words or a different first word, so the header cannot come
    // after one.
    if (words.empty() || words[0] != kRecordMagic) {
        message = "expected the header " +
                  Quote(std::string(kRecordMagic) + " " + std::string(kRecordVersion) + " ...") +
                  " on the first line";
        return false;
    }
    if (words.size() < 2) {
        message = "the header names no version (expected " + std::string(kRecordVersion) + ")";
        return false;
    }
    // Compared as text, so the version must be spelled exactly as FormatRecordHeader writes it.
    if (words[1] != kRecordVersion) {
        message = "unsupported version " + Quote(words[1]) + " (this build reads " +
                  std::string(kRecordVersion) + ")";
        return false;
    }
    bool seenScene = false, seenSeed = false, seenScreen = false;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string_view w = words[i];
        // Splits at the first '=', so a scene name may itself contain one.
        const auto eq = w.find('=');
        if (eq == std::string_view::npos) {
            message = "expected name=value in the header, got " + Quote(w);
            return false;
        }
        const std::string_view key = w.substr(0, eq);
        const std::string_view value = w.substr(eq + 1);
        // Picks the flag belonging to the option; null marks an unknown name. The options may come
        // in any order, each at most once.
        bool* seen = key == "scene"    ? &seenScene
                     : key == "seed"   ? &seenSeed
                     : key == "screen" ? &seenScreen
                                       : nullptr;
        if (!seen) {
            message = "unknown header option " + Quote(key) + " (known: scene, seed, screen)";
            return false;
        }
        if (*seen) {
            message = "header option " + Quote(key) + " given twice";
            return false;
        }
        *seen = true;
        if (key == "scene") {
            if (value.empty()) {
                message = "scene= needs a scene name";
                return false;
            }
            header.scene = std::string(value);
        } else if (key == "seed") {
            uint64_t seed = 0;
            if (!ParseWhole(value, seed)) {
                message = "seed must be a whole number from 0 to " +
                          std::to_string(std::numeric_limits<uint64_t>::max()) + ", got " +
                          Quote(value);
                return false;
            }
            // An explicit seed=0 is kept as a set value, distinct from a header that names no
            // seed.
            header.seed = seed;
        } else {
            Vec2 screen;
            if (!ParseScreen(value, screen)) {
                message = "screen must be WIDTHxHEIGHT with sizes above 0, got " + Quote(value);
                return false;
            }
            header.screen = screen;
        }
    }
    return true;
}

}  // namespace

const char* PointerKindName(PointerKind kind) {
    switch (kind) {
        case PointerKind::Down:
            return "down";
        case PointerKind::Move:
            return "move";
        case PointerKind::Up:
            return "up";
        case PointerKind::Cancel:
            return "cancel";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "up";
}

// Options that are not set are left out, and the parser leaves them unset in turn. The scene name
// is written as it stands, so it must hold no separators, which would split it into several words
// on reading.
std::string FormatRecordHeader(const RecordHeader& header) {
    std::string out = std::string(kRecordMagic) + " " + std::string(kRecordVersion);
    if (!header.scene.empty()) out += " scene=" + header.scene;
    if (header.seed) out += " seed=" + std::to_string(*header.seed);
    if (header.screen)
        out += " screen=" + FloatText(header.screen->x) + "x" + FloatText(header.screen->y);
    return out;
}

// A set key decides the form: "12 key Space down" for a key, else the frame, the kind, x and y.
// Pointer 0 is left off, so an id appears only for the others, as a fifth word.
std::string FormatRecordedEvent(const RecordedEvent& event) {
    if (event.key)
        return std::to_string(event.frame) + " key " + KeyName(*event.key) +
               (event.keyDown ? " down" : " up");
    std::string out = std::to_string(event.frame) + " " + PointerKindName(event.kind) + " " +
                      FloatText(event.screen.x) + " " + FloatText(event.screen.y);
    if (event.pointerId != 0) out += " " + std::to_string(event.pointerId);
    return out;
}

std::string FormatRecordEnd(int64_t frame) {
    return std::to_string(frame) + " end";
}

// Reads the lines in one pass, with `endLine` 0 until an end line is met and `lastEventLine` kept
// only for the messages about frame order.
std::optional<Recording> ParseRecording(std::string_view text, RecordError& error) {
    Recording rec;
    int lineNo = 0;
    int endLine = 0;
    int lastEventLine = 0;
    // Takes lineNo by reference, so the error carries the line being read at the moment of the
    // call.
    auto fail = [&](std::string message) -> std::optional<Recording> {
        error = {lineNo, std::move(message)};
        return std::nullopt;
    };
    // Without this an empty text would skip the loop and come back as a valid recording without a
    // header.
    if (text.empty()) {
        lineNo = 1;
        return fail("the file is empty: expected the header " +
                    Quote(std::string(kRecordMagic) + " " + std::string(kRecordVersion) + " ...") +
                    " on the first line");
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A last line without a newline counts too: in "a\nb" the second search finds nothing, the
        // line runs to the end, and pos moves past the size to end the loop. A final newline adds
        // no empty line.
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (lineNo == 1) {
            std::string message;
            if (!ParseHeader(line, rec.header, message)) return fail(message);
            continue;
        }
        const auto words = Words(line);
        // Blank and comment lines were counted above, so the numbers in messages match those of an
        // editor. They are also allowed after the end line, as the next check comes later.
        if (words.empty()) continue;
        if (endLine != 0)
            return fail("nothing may follow the end line (line " + std::to_string(endLine) + ")");

        // The frame is checked before the number of words, so a line of one stray word is reported
        // as a bad frame, and only a lone valid number as an incomplete line.
        int64_t frame = 0;
        // Frame 0 only ends a run that stopped before its first frame.
        const bool isEnd = words.size() > 1 && words[1] == "end";
        // Past the longest run a replay would play practically for ever.
        if (!ParseWhole(words[0], frame) || frame < (isEnd ? 0 : 1) || frame > kMaxRunFrames)
            return fail("the frame must be a whole number from " + std::string(isEnd ? "0" : "1") +
                        " to " + std::to_string(kMaxRunFrames) +
                        " (the longest run, about 11 days), got " + Quote(words[0]));
        if (words.size() < 2)
            return fail("expected \"<frame> <down|move|up|cancel> <x> <y>\" or \"<frame> end\"");
        // 0 before the first event, which lets any valid frame pass the order checks.
        const int64_t lastFrame = rec.events.empty() ? 0 : rec.events.back().frame;

        if (isEnd) {
            if (words.size() > 2) return fail("unexpected " + Quote(words[2]) + " after end");
            if (frame < lastFrame)
                return fail("the end frame " + std::to_string(frame) + " comes before frame " +
                            std::to_string(lastFrame) + " of line " +
                            std::to_string(lastEventLine));
            // The end may share its frame with the last event: after an event in frame 120, "120
            // end" is accepted and "119 end" is not.
            rec.endFrame = frame;
            endLine = lineNo;
            continue;
        }
        if (words[1] == "key") {
            RecordedEvent e;
            e.frame = frame;
            // Must come before words[2] and words[3] are read below.
            if (words.size() < 4)
                return fail("a key event needs a key and down or up: \"<frame> key Space down\"");
            // Having `key` set is what marks the event as a key event, both for
            // FormatRecordedEvent and for the replayer; its pointer fields then go unused.
            e.key = KeyFromName(words[2]);
            if (!e.key) return fail("unknown key " + Quote(words[2]));
            if (words[3] != "down" && words[3] != "up")
                return fail("a key goes down or up, got " + Quote(words[3]));
            e.keyDown = words[3] == "down";
            if (words.size() > 4) return fail("unexpected " + Quote(words[4]) + " after the event");
            // Equal frames pass, since several events may fall in one frame: after 120, another
            // 120 is fine and 119 is refused. InputReplayer needs this order, as it walks the
            // events once and takes the last one's frame as the latest.
            if (frame < lastFrame)
                return fail("frame " + std::to_string(frame) + " comes before frame " +
                            std::to_string(lastFrame) + " of line " +
                            std::to_string(lastEventLine) + ": frames never go back");
            rec.events.push_back(e);
            lastEventLine = lineNo;
            continue;
        }
        const auto kind = KindFromName(words[1]);
        if (!kind)
            return fail("unknown event " + Quote(words[1]) +
                        " (expected down, move, up, cancel, key or end)");
        if (words.size() < 4)
            return fail("a " + std::string(words[1]) + " event needs a point: \"<frame> " +
                        std::string(words[1]) + " <x> <y>\"");
        RecordedEvent e;
        e.frame = frame;
        e.kind = *kind;
        if (!ParseFinite(words[2], e.screen.x))
            return fail("x must be a number, got " + Quote(words[2]));
        if (!ParseFinite(words[3], e.screen.y))
            return fail("y must be a number, got " + Quote(words[3]));
        // The id is optional. A number beyond the range of int fails in ParseWhole, while -1
        // parses and is caught by the second test.
        if (words.size() > 4 && (!ParseWhole(words[4], e.pointerId) || e.pointerId < 0))
            return fail("the pointer id must be a whole number from 0 to " +
                        std::to_string(std::numeric_limits<int>::max()) + ", got " +
                        Quote(words[4]));
        // A trailing comment does not count here, because Words stops at the '#'.
        if (words.size() > 5) return fail("unexpected " + Quote(words[5]) + " after the event");
        if (frame < lastFrame)
            return fail("frame " + std::to_string(frame) + " comes before frame " +
                        std::to_string(lastFrame) + " of line " + std::to_string(lastEventLine) +
                        ": frames never go back");
        rec.events.push_back(e);
        lastEventLine = lineNo;
    }
    // A file that breaks off without an end line is accepted with endFrame unset, as is a header
    // alone; the replay then works out its own end.
    return rec;
}

}  // namespace henna
