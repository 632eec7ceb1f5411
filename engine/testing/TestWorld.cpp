/*
 * Runs a World without a window for tests: the constructor points the static services (log output,
 * data folder, preferences, quit flag) at a fresh state and builds the world on it, and the
 * destructor takes both down again. Because those services are static, a second instance alive at
 * the same time would overwrite the first one's settings. Press, MoveTo and Release map a canvas
 * point through the world's camera, queue it on the pointer router and run one frame to have it
 * dispatched. The taps and drags are built from these three, with pointer_ carrying the last
 * position between calls.
 */
#include "engine/testing/TestWorld.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Background.h"
#include "engine/services/Files.h"
#include "engine/services/Prefs.h"
#include "engine/world/EngineTypes.h"

namespace henna {
namespace {
// The process id keeps test programs running side by side apart, and the counter keeps the worlds
// of one program apart: process 4711 gets henna-test-4711-0, then henna-test-4711-1.
std::filesystem::path NewTempDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("henna-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a folder of the same name may be left from an earlier run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TestWorld::TestWorld(TestWorldOptions options) {
    RegisterEngineComponents();
    if (options.dataDir.empty()) {
        dataDir_ = NewTempDir();
        ownsDataDir_ = true;
    } else {
        // A folder the test names keeps its contents, and ownsDataDir_ stays false so that the
        // destructor leaves it in place.
        dataDir_ = options.dataDir;
        std::filesystem::create_directories(dataDir_);
    }
    if (options.quietLog) Log::SetStderrEnabled(false);
    log_ = std::make_unique<LogCapture>();
    analytics_ = std::make_unique<AnalyticsCapture>();
    urls_ = std::make_unique<UrlCapture>();
    // Set before the preferences are reloaded and the world is built, so that neither starts out
    // with an earlier world's folder.
    Files::SetDataDir(dataDir_);
    Prefs::Reload();
    Platform::ClearQuit();
    WorldConfig config;
    config.assetDir =
        options.assetDir.empty() ? std::filesystem::path(HENNA_ASSET_DIR) : options.assetDir;
    world_ = std::make_unique<World>(config);
}

TestWorld::~TestWorld() {
    // Writes and pictures under way finish, and report, while the world they report to lives.
    Background::Finish();
    // The world goes before the captures, so they are still there while it is torn down.
    world_.reset();
    urls_.reset();
    analytics_.reset();
    log_.reset();
    Platform::ClearQuit();
    Log::SetStderrEnabled(true);
    if (ownsDataDir_) {
        // The error_code form does not throw on a file system error, which would end the program
        // if it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world_->Frame(HeadlessBackend::kStep);
}

void TestWorld::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame: at 1/60 s a step, 2.0 s gives 120.5, cut to 120. Zero or
    // less still runs one frame.
    const int frames = static_cast<int>(seconds / HeadlessBackend::kStep + 0.5);
    Step(frames < 1 ? 1 : frames);
}

bool TestWorld::LoadScene(const std::string& name) {
    return world_->scenes().LoadNow(name);
}

GameObject* TestWorld::Create(std::string name, GameObject* parent) {
    return world_->CreateObject(std::move(name), parent);
}

GameObject* TestWorld::Find(std::string_view path) const {
    return world_->FindByPath(path);
}

void TestWorld::Press(Vec2 point) {
    pointer_ = point;
    world_->pointer().Push(PointerKind::Down,
                           world_->camera().WorldToScreenPoint({point.x, point.y, 0}).xy());
    Step();
}

void TestWorld::MoveTo(Vec2 point) {
    pointer_ = point;
    world_->pointer().Push(PointerKind::Move,
                           world_->camera().WorldToScreenPoint({point.x, point.y, 0}).xy());
    Step();
}

void TestWorld::DragTo(Vec2 point, int steps) {
    // Copied, since MoveTo overwrites pointer_ on each step.
    const Vec2 from = pointer_;
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        // From x 100 to 300 in 8 steps this visits 125, 150 and so on; the last step has t = 1.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        MoveTo({from.x + (point.x - from.x) * t, from.y + (point.y - from.y) * t});
    }
}

void TestWorld::Release() {
    world_->pointer().Push(PointerKind::Up,
                           world_->camera().WorldToScreenPoint({pointer_.x, pointer_.y, 0}).xy());
    Step();
}

// Leaves pointer_ alone, so a later Release still lifts at the point of the last Press or MoveTo.
void TestWorld::PushPointer(PointerKind kind, Vec2 point, int pointerId) {
    world_->pointer().Push(kind, world_->camera().WorldToScreenPoint({point.x, point.y, 0}).xy(),
                           pointerId);
}

void TestWorld::Tap(Vec2 point) {
    Press(point);
    Release();
}

// Null gives the zero point, which TapObject and DragObjectOnto then press.
Vec2 TestWorld::CenterOf(const GameObject* object) {
    return object ? object->transform().worldRect().center : Vec2{};
}

void TestWorld::TapObject(const GameObject* object) {
    Tap(CenterOf(object));
}

bool TestWorld::WaitUntilTappable(const GameObject* object, double seconds) {
    if (!object) return false;
    // The object may be destroyed by the frames run below, so it is looked up through a Ref each
    // time instead of through the raw pointer.
    const Ref<GameObject> ref(const_cast<GameObject*>(object));
    auto settled = [&] {
        const GameObject* o = ref.get();
        if (!o || !o->activeInHierarchy()) return false;
        // A tween on a parent can still move or scale the object, so the whole chain up to the
        // root has to be at rest.
        for (const GameObject* up = o; up; up = up->parent()) {
            for (const TweenInfo& t : world_->tweens().TweensOf(*up))
                if (!t.loops) return false;
        }
        return true;
    };
    // The deadline is tested after settled(), so an object ready at once costs no frame, even with
    // `seconds` 0. A destroyed object ends the wait early.
    const double until = world_->time().realtime + seconds;
    while (!settled()) {
        if (!ref || world_->time().realtime >= until) return false;
        Step();
    }
    return true;
}

void TestWorld::DragObjectOnto(const GameObject* from, Vec2 to, int steps) {
    Press(CenterOf(from));
    DragTo(to, steps);
    Release();
}

const std::vector<std::string>& TestWorld::sceneLoads() {
    return world_->scenes().history();
}

std::string TestWorld::ReadDataFile(const std::string& name) const {
    Background::Finish();
    std::ifstream in(dataDir_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace henna
