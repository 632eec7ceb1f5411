#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "engine/core/ObjectTree.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Clock.h"
#include "engine/services/Current.h"
#include "engine/services/Log.h"

namespace henna {
namespace {
// An asynchronous load reaches 0.9 over this many frames, then switches.
constexpr int kAsyncFrames = 3;
// A file name longer than this cannot exist on the usual file systems.
constexpr std::size_t kMaxSceneNameLength = 200;
// Scenes prepared and not switched to yet: a loading bar leads to one; a few more are room
// for a player who changes their mind.
constexpr std::size_t kMaxPreparations = 4;
// Frames an asynchronous load in live play waits at 0.9 for its preparation, at most.
constexpr int kMaxHeldFrames = 120;
// Texts longer than this name no picture.
constexpr std::size_t kMaxPictureNameLength = 200;

bool IsSceneName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxSceneNameLength &&
           name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

// Every distinct short text of a scene file, in the order first met. Walked with a stack of
// its own: this runs before the loader has judged the file, so its nesting may be as deep as
// the file is long (a million levels in a few megabytes), far past what a worker's stack takes.
void CollectTexts(const nlohmann::ordered_json& root, std::unordered_set<std::string>& seen,
                  std::vector<std::string>& out) {
    std::vector<const nlohmann::ordered_json*> pending{&root};
    while (!pending.empty()) {
        const nlohmann::ordered_json& node = *pending.back();
        pending.pop_back();
        if (node.is_string()) {
            const auto& text = node.get_ref<const std::string&>();
            if (!text.empty() && text.size() <= kMaxPictureNameLength && seen.insert(text).second)
                out.push_back(text);
        } else if (node.is_structured()) {
            // Pushed last first, so the first child is met first.
            const std::size_t before = pending.size();
            for (const auto& child : node)
                pending.push_back(&child);
            std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(before), pending.end());
        }
    }
}

// A parsed scene file is a tree of many small allocations: a worker takes it apart, off the
// frame that switched (a build without threads does it at the start of the next frame).
void DisposeOffFrame(std::optional<nlohmann::ordered_json>& doc) {
    if (!doc) return;
    auto tree = std::make_shared<nlohmann::ordered_json>(std::move(*doc));
    doc.reset();
    Background::Post(Lane::Pictures, [tree] { *tree = nullptr; });
}

// Hands the tree over when the switch is done with it, whichever way it ends.
struct DisposedOffFrame {
    std::optional<nlohmann::ordered_json>& doc;
    ~DisposedOffFrame() { DisposeOffFrame(doc); }
};

}  // namespace

// Filled by the worker; read on the main thread once its job has reported.
struct SceneManagerState::Preparation {
    std::optional<nlohmann::ordered_json> scene;
    std::vector<std::string> texts;
    Background::JobId fileJob = 0;
    bool fileReported = false;  ///< the file is read and the backend's jobs started
    std::vector<Background::JobId> pictureJobs;
    bool picturesWanted = false;  ///< prepared, not only read ahead
    bool picturesStarted = false;
    uint64_t order = 0;
};

bool SceneManagerState::Preparing(const std::string& name) const {
    // Only a backend's pictures are worth holding a load for; a file alone is read quickly.
    if (!preparer_) return false;
    auto it = preparations_.find(name);
    if (it == preparations_.end()) return false;
    const Preparation& prep = *it->second;
    if (!prep.fileReported) return true;
    for (Background::JobId job : prep.pictureJobs)
        if (!Background::WorkDone(job)) return true;
    return false;
}

SceneManagerState::~SceneManagerState() {
    *alive_ = false;
}

void SceneManagerState::Prepare(const std::string& name) {
    Preparation* prep = FindOrStart(name);
    if (!prep || prep->picturesWanted) return;
    prep->picturesWanted = true;
    // Read ahead before: its file may be in already.
    if (prep->fileReported) StartPictures(*prep);
}

void SceneManagerState::ReadAhead(const std::string& name) {
    // Without workers the file would be read on the main thread all the same, only sooner, in
    // the first frames of the scene that asks: it waits for its loading bar instead.
    if (!Background::threaded()) return;
    (void)FindOrStart(name);
}

void SceneManagerState::StartPictures(Preparation& prep) {
    if (prep.picturesStarted) return;
    prep.picturesStarted = true;
    if (preparer_ && prep.scene) prep.pictureJobs = preparer_(prep.texts);
    std::vector<std::string>().swap(prep.texts);
}

SceneManagerState::Preparation* SceneManagerState::FindOrStart(const std::string& name) {
    if (!IsSceneName(name)) return nullptr;
    if (auto it = preparations_.find(name); it != preparations_.end()) return it->second.get();
    if (preparations_.size() >= kMaxPreparations) {
        // The oldest goes; a switch to it reads its file as if it had never been prepared.
        auto oldest = preparations_.begin();
        for (auto it = preparations_.begin(); it != preparations_.end(); ++it)
            if (it->second->order < oldest->second->order) oldest = it;
        preparations_.erase(oldest);
    }
    auto prep = std::make_shared<Preparation>();
    prep->order = ++preparationCount_;
    const std::filesystem::path file = SceneFilePath(assetDir_, name);
    // Without a backend's pictures (headless) the texts would go unused.
    const bool texts = static_cast<bool>(preparer_);
    prep->fileJob = Background::Post(
        Lane::Pictures,
        [prep, file, texts] {
            std::string error;
            prep->scene = ReadJsonFile(file, error);
            std::unordered_set<std::string> seen;
            if (prep->scene && texts) CollectTexts(*prep->scene, seen, prep->texts);
        },
        [this, alive = alive_, prep] {
            if (!*alive) return;
            prep->fileReported = true;
            if (prep->picturesWanted) StartPictures(*prep);
        });
    Preparation* started = prep.get();
    preparations_.emplace(name, std::move(prep));
    return started;
}

std::optional<nlohmann::ordered_json> SceneManagerState::TakePrepared(const std::string& name) {
    auto it = preparations_.find(name);
    if (it == preparations_.end()) return std::nullopt;
    std::shared_ptr<Preparation> prep = std::move(it->second);
    preparations_.erase(it);
    // What is left of it is less than the switch would do without it.
    Background::Wait(prep->fileJob);
    for (Background::JobId job : prep->pictureJobs)
        Background::Wait(job);
    return std::move(prep->scene);
}

void SceneManagerState::RequestLoad(std::string name) {
    pending_ = std::move(name);
}

AsyncLoad SceneManagerState::RequestLoadAsync(std::string name) {
    // Its frames of progress are the preparation's time.
    Prepare(name);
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
        // Live play waits for the new scene's pictures rather than stalling a frame on them.
        if (!Clock::pinned() && op->framesHeld_ < kMaxHeldFrames && Preparing(op->sceneName_)) {
            ++op->framesHeld_;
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
    const auto file = SceneFilePath(assetDir_, name);
    std::string error;
    if (!IsSceneName(name)) {
        Log::Error("Scene '" + Excerpt(name) + "' could not be loaded: not a scene name");
        return false;
    }
    // A preparation that could not read the file leaves it to be read here, as without one.
    std::optional<nlohmann::ordered_json> json = TakePrepared(name);
    if (!json) json = ReadJsonFile(file, error);
    const DisposedOffFrame disposed{json};
    if (!json) {
        Log::Error("Scene '" + name + "' could not be loaded: " + error);
        return false;
    }
    // The leaving roots are hidden from path lookups while the new scene is built, so its
    // references find only kept objects; a scene that fails to build leaves them running.
    std::vector<ObjectId> leaving;
    std::vector<bool> wasPending;
    for (std::size_t i = 0; i < objects_.rootCount(); ++i) {
        GameObject* r = objects_.root(i);
        if (r->keptAcrossLoads()) continue;
        leaving.push_back(r->id());
        wasPending.push_back(r->destroyPending_);
        r->destroyPending_ = true;
    }
    SceneLoadResult result = BuildScene(objects_, assetDir_, *json, file.string());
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
        if (auto* r = static_cast<GameObject*>(Object::Resolve(id))) objects_.DestroyImmediate(r);
    }
    active_ = name;
    history_.push_back(name);
    Log::Info("Scene loaded: " + name);
    objects_.ResumeLifecycle(result.roots);
    return true;
}

void SceneManager::LoadScene(std::string_view name) {
    if (SceneManagerState* s = Current<SceneManagerState>::Get()) s->RequestLoad(std::string(name));
}

void SceneManager::Prepare(std::string_view name) {
    if (SceneManagerState* s = Current<SceneManagerState>::Get()) s->Prepare(std::string(name));
}

void SceneManager::ReadAhead(std::string_view name) {
    if (SceneManagerState* s = Current<SceneManagerState>::Get()) s->ReadAhead(std::string(name));
}

AsyncLoad SceneManager::LoadSceneAsync(std::string_view name) {
    SceneManagerState* s = Current<SceneManagerState>::Get();
    return s ? s->RequestLoadAsync(std::string(name)) : AsyncLoad();
}

std::string SceneManager::ActiveSceneName() {
    const SceneManagerState* s = Current<SceneManagerState>::Get();
    return s ? s->activeScene() : std::string();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (ObjectTree* objects = Current<ObjectTree>::Get()) objects->DontDestroyOnLoad(object);
}

}  // namespace henna
