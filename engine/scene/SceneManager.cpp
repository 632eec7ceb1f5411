#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Log.h"

namespace henna {
namespace {
// An asynchronous load reaches 0.9 over this many frames, then switches.
constexpr int kAsyncFrames = 3;
// A file name longer than this cannot exist on the usual file systems.
constexpr std::size_t kMaxSceneNameLength = 200;
}  // namespace

void SceneManagerState::RequestLoad(std::string name) {
    pending_ = std::move(name);
}

AsyncLoad SceneManagerState::RequestLoadAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = std::move(name);
    op->framesLeft_ = kAsyncFrames;
    async_.push_back(op);
    return AsyncLoad(op);
}

void SceneManagerState::EndOfFrame() {
    // Asynchronous loads advance one step a frame; the first one to reach 0.9 switches.
    std::optional<std::string> switchTo;
    for (auto& op : async_) {
        if (op->done_) continue;
        if (op->framesLeft_ > 0) {
            --op->framesLeft_;
            op->progress_ =
                0.9f * static_cast<float>(kAsyncFrames - op->framesLeft_) / kAsyncFrames;
            continue;
        }
        if (!switchTo) switchTo = op->sceneName_;
    }
    if (pending_) {
        std::string name = std::move(*pending_);
        pending_.reset();
        Switch(name);
    } else if (switchTo) {
        const std::string name = *switchTo;
        const bool ok = Switch(name);
        for (auto& op : async_) {
            if (op->sceneName_ == name && op->framesLeft_ == 0) {
                op->done_ = true;
                op->progress_ = ok ? 1.0f : op->progress_;
            }
        }
    }
    std::erase_if(async_, [](auto& op) { return op->done_; });
}

bool SceneManagerState::LoadNow(const std::string& name) {
    return Switch(name);
}

bool SceneManagerState::Switch(const std::string& name) {
    const auto file = SceneFilePath(world_, name);
    std::string error;
    if (name.empty() || name.size() > kMaxSceneNameLength || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos) {
        Log::Error("Scene '" + Excerpt(name) + "' could not be loaded: not a scene name");
        return false;
    }
    auto json = ReadJsonFile(file, error);
    if (!json) {
        Log::Error("Scene '" + name + "' could not be loaded: " + error);
        return false;
    }
    // The leaving roots are hidden from path lookups while the new scene is built, so its
    // references find only kept objects; a scene that fails to build leaves them running.
    std::vector<ObjectId> leaving;
    std::vector<bool> wasPending;
    for (std::size_t i = 0; i < world_.rootCount(); ++i) {
        GameObject* r = world_.root(i);
        if (r->keptAcrossLoads()) continue;
        leaving.push_back(r->id());
        wasPending.push_back(r->destroyPending_);
        r->destroyPending_ = true;
    }
    SceneLoadResult result = BuildScene(world_, *json, file.string());
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        if (auto* r = static_cast<GameObject*>(Object::Resolve(leaving[i]))) {
            r->destroyPending_ = wasPending[i];
        }
    }
    if (!result.ok) {
        Log::Error("Scene '" + name + "' could not be loaded: " + result.error);
        return false;
    }
    for (ObjectId id : leaving) {
        if (auto* r = static_cast<GameObject*>(Object::Resolve(id))) world_.DestroyImmediate(r);
    }
    active_ = name;
    history_.push_back(name);
    Log::Info("Scene loaded: " + name);
    world_.ResumeLifecycle(result.roots);
    return true;
}

void SceneManager::LoadScene(std::string_view name) {
    if (World* w = World::Current()) w->scenes().RequestLoad(std::string(name));
}

AsyncLoad SceneManager::LoadSceneAsync(std::string_view name) {
    World* w = World::Current();
    return w ? w->scenes().RequestLoadAsync(std::string(name)) : AsyncLoad();
}

std::string SceneManager::ActiveSceneName() {
    World* w = World::Current();
    return w ? w->scenes().activeScene() : std::string();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (World* w = World::Current()) w->DontDestroyOnLoad(object);
}

}  // namespace henna
