// RecordFuzz: arbitrary text as an input recording. Parsing never crashes, a fault names a line
// of the text in one message line, and a recording that parses is written back by the
// recorder's formatters and reads back the same.
#include <algorithm>

#include "engine/core/RunLimits.h"
#include "engine/tools/RecordFormat.h"
#include "fuzz/FuzzTargets.h"

namespace henna::fuzz {
namespace {

std::string WriteRecording(const Recording& rec) {
    std::string text = FormatRecordHeader(rec.header) + "\n";
    for (const RecordedEvent& e : rec.events)
        text += FormatRecordedEvent(e) + "\n";
    if (rec.endFrame) text += FormatRecordEnd(*rec.endFrame) + "\n";
    return text;
}

bool SameRecording(const Recording& a, const Recording& b) {
    const auto& ha = a.header;
    const auto& hb = b.header;
    const bool sameScreen =
        ha.screen.has_value() == hb.screen.has_value() &&
        (!ha.screen || (ha.screen->x == hb.screen->x && ha.screen->y == hb.screen->y));
    return ha.scene == hb.scene && ha.seed == hb.seed && sameScreen && a.events == b.events &&
           a.endFrame == b.endFrame;
}

}  // namespace

std::string CheckRecording(std::string_view bytes) {
    RecordError error;
    auto rec = ParseRecording(bytes, error);
    if (!rec) {
        const auto lines = 1 + std::count(bytes.begin(), bytes.end(), '\n');
        if (error.line < 1 || error.line > lines)
            return "the fault names line " + std::to_string(error.line) + " of " +
                   std::to_string(lines) + ": " + error.message;
        if (error.message.empty()) return "the fault has no message";
        if (error.message.find('\n') != std::string::npos)
            return "the fault message is more than one line: " + error.message;
        // It quotes a short excerpt of the line, however long the line is.
        if (error.message.size() > 400)
            return "the fault message quotes too much: " + error.message.substr(0, 400);
        return {};
    }
    // A recording that parses has an end within the longest run the game plays.
    for (const RecordedEvent& e : rec->events) {
        if (e.frame < 0 || e.frame > kMaxRunFrames)
            return "an event at frame " + std::to_string(e.frame) + " was taken";
    }
    if (rec->endFrame && (*rec->endFrame < 0 || *rec->endFrame > kMaxRunFrames))
        return "an end at frame " + std::to_string(*rec->endFrame) + " was taken";
    const std::string written = WriteRecording(*rec);
    RecordError again;
    auto reread = ParseRecording(written, again);
    if (!reread)
        return "the written recording does not parse (line " + std::to_string(again.line) + ": " +
               again.message + "):\n" + written;
    if (!SameRecording(*rec, *reread))
        return "the written recording reads back differently:\n" + written;
    return {};
}

}  // namespace henna::fuzz

HENNA_FUZZ_ENTRY(CheckRecording)
