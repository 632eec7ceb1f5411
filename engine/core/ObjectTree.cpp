/*
 * Runs the life of a tree of objects: creation, the callbacks of their components, activation and
 * teardown. A new component gets a serial and, if its object is active and nothing is suspended,
 * is woken and enabled at once; enabling queues it for RunStarts, and only a started component can
 * have its update flag set. Active-state changes pass from UpdateActiveState down the subtree
 * through Activate or Deactivate. Destroy only marks and queues ids; FlushDestroys does the work
 * later, running callbacks first, then updating the component list, then freeing memory.
 */
#include "engine/core/ObjectTree.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Component.h"

namespace henna {
namespace {
// One sequence for every tree, so no two trees ever show the same component stamp.
std::atomic<std::uint64_t> gComponentStamps{0};
}  // namespace

// The scheduler keeps a reference to time_, so time_ must stay declared before routines_ in the
// class.
ObjectTree::ObjectTree(World& world)
    : world_(world), routines_(std::make_unique<RoutineScheduler>(time_)) {
    componentStamp_ = ++gComponentStamps;
}

// Runs no callbacks: the derived part is already gone here, so its ComponentsRemoved could not be
// reached. DestroyEverything has to run earlier, from the derived destructor.
ObjectTree::~ObjectTree() = default;

void ObjectTree::DestroyEverything() {
    // Tear everything down with its callbacks, so components can let go of what they hold.
    std::vector<Component*> removed;
    for (auto& root : roots_)
        TearDown(*root, removed);
    // Must come before roots_ is cleared, since it still writes to the components.
    RemoveFromComponentList(removed);
    roots_.clear();
    // Goes last because tearing down a component calls StopAll on the scheduler.
    routines_.reset();
}

GameObject* ObjectTree::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return raw;
}

// The flag makes a second call do nothing. The queue holds ids, not pointers, because
// DestroyImmediate may free the object before the flush.
void ObjectTree::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.push_back(object->id());
}

void ObjectTree::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    componentDestroyQueue_.push_back(component->id());
}

// Only the root carries the flag, so asking for a child keeps the whole tree it sits in.
void ObjectTree::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_)
        root = root->parent_;
    root->keptAcrossLoads_ = true;
}

// For "/Root/Child" the leading slash goes, first becomes "Root", and that root searches for
// "Child". If several roots share the name, a failed search moves on to the next one.
GameObject* ObjectTree::FindByPath(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->destroyPending_ || root->name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
// An inactive object hides its whole subtree. The child count is read again on each step, so a
// visit may append children.
void VisitTree(GameObject& o, const std::function<void(GameObject&)>& visit, bool includeInactive) {
    if (!includeInactive && !o.activeInHierarchy()) return;
    visit(o);
    for (std::size_t i = 0; i < o.childCount(); ++i)
        VisitTree(*o.child(i), visit, includeInactive);
}
}  // namespace

void ObjectTree::ForEachObject(const std::function<void(GameObject&)>& visit,
                               bool includeInactive) const {
    for (const auto& root : roots_)
        VisitTree(*root, visit, includeInactive);
}

// ---- lifecycle ---------------------------------------------------------------

void ObjectTree::OnComponentAttached(Component& component) {
    // Registration is complete before any callback, so Awake already finds the component in the
    // list. If the lifecycle is suspended or the object inactive, Activate makes the Awake call
    // later.
    component.serial_ = nextSerial_++;
    componentStamp_ = ++gComponentStamps;
    components_.push_back(&component);
    if (component.update_) updates_.Add(component);
    ComponentAdded(component);
    if (lifecycleSuspended_ > 0) return;
    if (component.owner_->activeInHierarchy_) {
        component.awoken_ = true;
        component.Awake();
        if (component.enabled_ && !component.destroyed_) EnableComponent(component);
    }
}

// Suspensions nest: after two SuspendLifecycle calls the first resume goes from 2 to 1 and
// returns, and the second reaches 0 and activates the roots it was given.
void ObjectTree::ResumeLifecycle(const std::vector<GameObject*>& builtRoots) {
    if (lifecycleSuspended_ > 0) --lifecycleSuspended_;
    if (lifecycleSuspended_ > 0) return;
    // Callbacks of one root may destroy another, so the roots are remembered by id and resolved
    // again just before use.
    std::vector<ObjectId> ids;
    for (GameObject* r : builtRoots)
        ids.push_back(r->id());
    for (ObjectId id : ids) {
        auto* root = static_cast<GameObject*>(Object::Resolve(id));
        if (root && root->activeInHierarchy_ && !root->destroyPending_) Activate(*root);
    }
}

void ObjectTree::DestroyImmediate(GameObject* object) {
    if (!object) return;
    std::vector<Component*> removed;
    TearDown(*object, removed);
    RemoveFromComponentList(removed);
    // The object leaves its parent's list before it is freed, and its callbacks have run by then
    // with the subtree still in memory.
    std::unique_ptr<GameObject> owned = Detach(*object);
    owned.reset();
}

// enableCalled_ pairs each OnEnable with one OnDisable. It is set before the callback, so a nested
// call returns at once.
void ObjectTree::EnableComponent(Component& c) {
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    // Switching off and on before Start pushes the component again; RunStarts drops an entry whose
    // component has already started.
    if (!c.started_) starts_.Push({c.serial_, c.id()});
    RefreshUpdate(c);
    c.OnEnable();
}

void ObjectTree::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    RefreshUpdate(c);
    c.OnDisable();
}

void ObjectTree::RefreshUpdate(Component& c) {
    updates_.SetRuns(c, c.started_ && c.enableCalled_ && c.enabled_ && !c.destroyed_ &&
                            c.owner_->activeInHierarchy_);
}

// Touches this object's components only; callers walk the children themselves.
void ObjectTree::SetActiveInHierarchy(GameObject& object, bool active) {
    object.activeInHierarchy_ = active;
    for (const auto& c : object.components_)
        RefreshUpdate(*c);
}

void ObjectTree::Activate(GameObject& object) {
    // Components may activate, deactivate or add things from their callbacks: re-check sizes.
    const ObjectId id = object.id();
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!object.activeInHierarchy_) return;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
            // Awake may have destroyed the object, so the id taken at the start is checked before
            // object is touched again.
            if (!Object::Resolve(id)) return;
        }
        if (c.enabled_ && object.activeInHierarchy_) EnableComponent(c);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_ && object.activeInHierarchy_) {
            // The flag is set first because Activate stops as soon as it finds its object
            // inactive.
            SetActiveInHierarchy(child, true);
            Activate(child);
        }
    }
}

void ObjectTree::Deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        DisableComponent(c);
        // Routines are ended, not paused: activating the object again does not bring them back.
        routines_->StopAll(c.id());
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeInHierarchy_) {
            SetActiveInHierarchy(child, false);
            Deactivate(child);
        }
    }
}

// Under an inactive parent, changing activeSelf_ leaves the result false and returns early;
// Activate reads the new value when the parent comes on.
void ObjectTree::UpdateActiveState(GameObject& object) {
    const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    const bool now = parentActive && object.activeSelf_;
    if (now == object.activeInHierarchy_) return;
    SetActiveInHierarchy(object, now);
    if (lifecycleSuspended_ > 0) {
        // Still being built: only the flags change; the lifecycle replays when the build ends.
        std::function<void(GameObject&)> setFlags = [&](GameObject& o) {
            for (auto& child : o.children_) {
                SetActiveInHierarchy(*child, o.activeInHierarchy_ && child->activeSelf_);
                setFlags(*child);
            }
        };
        setFlags(object);
        return;
    }
    if (now)
        Activate(object);
    else
        Deactivate(object);
}

void ObjectTree::RunStarts() {
    // In the order the components were added, as one pass over all of them would take them: a
    // component enabled or added by a Start starts in this pass when it was added after the one
    // starting, else in the next frame.
    std::vector<StartQueue::Entry> nextFrame;
    std::uint64_t reached = 0;
    while (const std::optional<StartQueue::Entry> next = starts_.PopFirst()) {
        auto* c = static_cast<Component*>(Object::Resolve(next->id));
        // Gone, started or switched off since it was queued (its next OnEnable queues it again).
        if (!c || c->started_ || c->destroyed_ || !c->enableCalled_) continue;
        // If serial 5 is starting and its Start enables serials 3 and 8, then 8 starts in this
        // pass, while 3 is below reached and waits.
        if (next->serial < reached || !c->isActiveAndEnabled()) {
            nextFrame.push_back(*next);
            continue;
        }
        reached = next->serial;
        // Set before Start runs, so that a Start which disables and enables its own component does
        // not queue it again.
        c->started_ = true;
        RefreshUpdate(*c);
        c->Start();
    }
    // Put back only after the loop; pushed inside it, the same entries would be popped again
    // without end.
    for (const StartQueue::Entry& e : nextFrame)
        starts_.Push(e);
}

void ObjectTree::RunUpdates() {
    updates_.CloseHoles();
    // Components added by an Update wait for their Start: the pass covers the list as it was.
    // Entries are read by index, since an Update may add to the list.
    const std::size_t n = updates_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const UpdateList::Entry e = updates_[i];
        // The flag is read when the entry's turn comes, so a component switched off by an earlier
        // Update in this pass is skipped.
        if (e.runs) e.update(*e.component);
    }
}

// Runs once per component. OnDisable comes before OnDestroy, and a component that never had Awake
// gets no OnDestroy.
void ObjectTree::TearDownComponent(Component& c) {
    if (c.destroyed_) return;
    DisableComponent(c);
    routines_->StopAll(c.id());
    c.destroyed_ = true;
    updates_.Remove(c);
    if (c.awoken_) c.OnDestroy();
}

// Frees nothing: it runs the callbacks, parents before children, and collects the components for
// the caller to take off the list.
void ObjectTree::TearDown(GameObject& object, std::vector<Component*>& removed) {
    object.destroyPending_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        TearDownComponent(*object.components_[i]);
        removed.push_back(object.components_[i].get());
    }
    SetActiveInHierarchy(object, false);
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        TearDown(*object.children_[i], removed);
}

void ObjectTree::RemoveFromComponentList(const std::vector<Component*>& removed) {
    if (removed.empty()) return;
    // Marked rather than looked up: a scene's teardown takes hundreds out of thousands.
    for (Component* c : removed)
        c->leavingList_ = true;
    std::erase_if(components_, [](const Component* c) { return c->leavingList_; });
    // The components are still in memory here, so the hook may read them; callers free them
    // afterwards.
    ComponentsRemoved(removed);
}

std::unique_ptr<GameObject> ObjectTree::Detach(GameObject& object) {
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it == list.end()) return nullptr;
    // Ownership is moved out first, as erasing a filled entry would delete the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void ObjectTree::FlushDestroys() {
    // Destroy callbacks may destroy more: loop until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queues are moved to locals because callbacks may push to the members during the
        // loops.
        auto objects = std::move(destroyQueue_);
        auto comps = std::move(componentDestroyQueue_);
        destroyQueue_.clear();
        componentDestroyQueue_.clear();
        for (ObjectId id : comps) {
            auto* c = static_cast<Component*>(Object::Resolve(id));
            if (!c) continue;
            TearDownComponent(*c);
            RemoveFromComponentList({c});
            auto& list = c->owner_->components_;
            // This frees the component, so it has to be the last step that uses c.
            std::erase_if(list, [&](auto& p) { return p.get() == c; });
        }
        for (ObjectId id : objects) {
            auto* o = static_cast<GameObject*>(Object::Resolve(id));
            // A queued child is already gone when its parent was destroyed earlier in this loop.
            if (!o) continue;
            DestroyImmediate(o);
        }
    }
}

}  // namespace henna
