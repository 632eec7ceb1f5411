/*
 * Ties a world's parts together: the constructor builds them and publishes them in the Current<>
 * slots, Frame steps them in a fixed order, and the destructor gives the slots to the next newest
 * world. The list of live worlds is shared, and its last entry owns the slots. Parts hold
 * references to each other and to the base tree's time, so build and teardown order matter.
 */
#include "engine/world/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/input/Camera.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerRouter.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Background.h"
#include "engine/services/Current.h"
#include "engine/services/RunReset.h"
#include "engine/tween/Tween.h"

namespace henna {
namespace {

// The worlds alive, oldest first: the newest is the current one.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

// Clears the same slots MakeCurrent fills; a part added to one belongs in the other, or its slot
// would dangle after the last world dies.
void ForgetCurrentParts() {
    Current<World>::Set(nullptr);
    Current<ObjectTree>::Set(nullptr);
    Current<TimeState>::Set(nullptr);
    Current<SceneManagerState>::Set(nullptr);
    Current<Camera>::Set(nullptr);
    Current<PointerRouter>::Set(nullptr);
    Current<TweenRunner>::Set(nullptr);
    Current<KeyboardState>::Set(nullptr);
    Current<AudioDevice>::Set(nullptr);
}

}  // namespace

// Members are built in the header's declaration order: config_ before scenes_ reads assetDir,
// camera_ before pointer_ takes a reference to it.
World::World(WorldConfig config)
    : ObjectTree(*this),
      config_(std::move(config)),
      scenes_(std::make_unique<SceneManagerState>(*this, config_.assetDir)),
      physics_(std::make_unique<Physics2D>(time())),
      camera_(std::make_unique<Camera>(config_.screenSize)),
      pointer_(std::make_unique<PointerRouter>(*this, *camera_)),
      tweens_(std::make_unique<TweenRunner>(time())),
      keyboard_(std::make_unique<KeyboardState>()) {
    LiveWorlds().push_back(this);
    MakeCurrent();
}

World::~World() {
    // Everything goes with its callbacks while every part is still there for them.
    DestroyEverything();
    // From here on ComponentsRemoved finds physics_ null and skips it.
    physics_.reset();
    std::vector<World*>& live = LiveWorlds();
    // Read before the erase changes the back. With worlds A, B, C, destroying B leaves C current;
    // destroying C then hands over to A.
    const bool wasCurrent = !live.empty() && live.back() == this;
    std::erase(live, this);
    if (wasCurrent) {
        if (live.empty())
            ForgetCurrentParts();
        else
            live.back()->MakeCurrent();
    }
    RunResetHooks();
}

World* World::Current() {
    // The henna:: is needed because inside World plain Current names this function.
    return henna::Current<World>::Get();
}

void World::MakeCurrent() {
    henna::Current<World>::Set(this);
    henna::Current<ObjectTree>::Set(this);
    henna::Current<TimeState>::Set(&time());
    henna::Current<SceneManagerState>::Set(scenes_.get());
    henna::Current<Camera>::Set(camera_.get());
    henna::Current<PointerRouter>::Set(pointer_.get());
    henna::Current<TweenRunner>::Set(tweens_.get());
    henna::Current<KeyboardState>::Set(keyboard_.get());
    henna::Current<AudioDevice>::Set(audio_);
}

void World::SetAudioDevice(AudioDevice* device) {
    audio_ = device;
    // An older world only remembers its device; MakeCurrent publishes it later.
    if (Current() == this) henna::Current<AudioDevice>::Set(device);
}

void World::ComponentAdded(Component& component) {
    physics_->Track(component);
}

void World::ComponentsRemoved(const std::vector<Component*>& removed) {
    if (physics_) physics_->Forget(removed);
}

void World::Frame(double realDelta) {
    // What the workers finished (a save written, a photo encoded) reaches the game first.
    Background::DeliverReports();
    time().Advance(realDelta);
    RunStarts();
    pointer_->DispatchQueued();
    keyboard_->BeginFrame();
    physics_->Step();
    RunUpdates();
    tweens_->Step();
    ResumeRoutines();
    FlushDestroys();
    scenes_->EndOfFrame();
    // Clears what EndOfFrame itself queued, so it doesn't linger into the next frame.
    FlushDestroys();
}

}  // namespace henna
