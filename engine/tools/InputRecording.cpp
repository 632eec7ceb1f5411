/*
 * Carries pointer and key input from a run to a file and back, tied to frame numbers.
 * InputRecorder is used in the order Open, Start, Finish: Start hooks listeners into the world's
 * pointer router and keyboard, and each event becomes a line through WriteLine. InputReplayer
 * walks a parsed Recording once, with next_ marking the first event not yet fed, and BeforeFrame
 * queues what belongs to the coming frame. Both sides convert points between screen sizes by way
 * of the canvas.
 */
#include "engine/tools/InputRecording.h"

#include "engine/input/Camera.h"
#include "engine/input/DialogCloser.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerRouter.h"
#include "engine/services/Log.h"
#include "engine/services/OutputTarget.h"
#include "engine/world/World.h"

namespace henna {

bool InputRecorder::Open(const std::filesystem::path& file, std::string& error) {
    file_ = file;
    // Opening a FIFO would wait for a reader for ever, and a device is nobody's recording.
    if (std::string why; !CheckOutputTarget(file, why)) {
        error = "cannot write: " + why;
        return false;
    }
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write " + Excerpt(file.string());
        return false;
    }
    return true;
}

void InputRecorder::Start(World& world, RecordHeader header) {
    if (!header.screen) header.screen = world.camera().screenSize();
    // Fixed for the whole recording: the header states one size, and the listener below converts
    // points to it.
    screen_ = *header.screen;
    WriteLine(FormatRecordHeader(header));
    // The listeners hold `this` and the world's address, so the recorder must neither move nor go
    // away before Finish, and the world must outlive the recording.
    World* w = &world;
    world.pointer().SetListener([this, w](const PointerInput& input) {
        RecordedEvent e;
        e.frame = w->time().frameCount;
        e.kind = input.kind;
        e.screen = input.screen;
        e.pointerId = input.pointerId;
        const Camera& live = w->camera();
        // After a resize the point goes to the canvas through the live camera, then out through a
        // camera of the header's size, so it still names the same canvas spot.
        if (!(live.screenSize() == screen_)) {
            const Vec3 canvas = live.ScreenToWorldPoint({e.screen.x, e.screen.y, 0});
            e.screen = Camera(screen_).WorldToScreenPoint(canvas).xy();
        }
        WriteLine(FormatRecordedEvent(e));
    });
    world.keyboard().SetListener([this, w](Key key, bool down) {
        RecordedEvent e;
        e.frame = w->time().frameCount;
        e.key = key;
        e.keyDown = down;
        WriteLine(FormatRecordedEvent(e));
    });
}

bool InputRecorder::Finish(World& world, std::string& error) {
    // The listeners come off even when no file was opened, since they point at this recorder.
    world.pointer().SetListener(nullptr);
    world.keyboard().SetListener(nullptr);
    if (!out_.is_open()) return true;
    WriteLine(FormatRecordEnd(world.time().frameCount));
    out_.close();
    if (out_.fail()) {
        error = "writing " + Excerpt(file_.string()) + " failed; the recording is incomplete";
        return false;
    }
    return true;
}

void InputRecorder::WriteLine(const std::string& line) {
    // Flushed line by line so that a run that crashes still leaves the input that led there.
    out_ << line << '\n' << std::flush;
}

int64_t InputReplayer::endFrame() const {
    // Without an end line, a last event in frame 1200 gives 1800, and a recording without events
    // gives 600.
    if (recording_.endFrame) return *recording_.endFrame;
    return (recording_.events.empty() ? 0 : recording_.events.back().frame) + kTailFrames;
}

bool InputReplayer::BeforeFrame(World& world) {
    // frameCount is that of the last frame run, so the coming one is one more. The end frame
    // itself still runs; false comes on the call after it.
    const int64_t frame = world.time().frameCount + 1;
    if (frame > endFrame()) return false;
    PointerRouter& pointer = world.pointer();
    // Done for frames without recorded events too, or live input would slip in between them.
    pointer.DiscardQueued();
    world.keyboard().DiscardQueued();
    const auto& header = recording_.header;
    const bool remap = header.screen && !(*header.screen == world.camera().screenSize());
    // A header without a screen falls back to the world's size, and `remap` is then false.
    const Camera recorded(header.screen.value_or(world.camera().screenSize()));
    auto& events = recording_.events;
    // Relies on the events being in frame order, as ParseRecording ensures; events of one frame
    // are pushed in file order.
    while (next_ < events.size() && events[next_].frame <= frame) {
        const RecordedEvent& e = events[next_++];
        // Events of frames already run (a replay started late) are dropped, not bunched up.
        if (e.frame < frame) continue;
        if (e.key) {
            world.keyboard().Push(*e.key, e.keyDown);
            // The window acts on the back key as it polls, before the frame; so does the replay.
            if (*e.key == Key::Escape && e.keyDown) PressBackKey(world);
            continue;
        }
        Vec2 p = e.screen;
        if (remap) {
            const Vec3 canvas = recorded.ScreenToWorldPoint({p.x, p.y, 0});
            p = world.camera().WorldToScreenPoint(canvas).xy();
        }
        pointer.Push(e.kind, p, e.pointerId);
    }
    return true;
}

}  // namespace henna
