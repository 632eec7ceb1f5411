/*
 * Keeps a node's place in the tree, its active switch and its components. Ownership moves between
 * the children lists and the tree's roots as a unique_ptr, and a new parent or switch is passed to
 * the tree, which works out the active state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentTypeNames.h"
#include "engine/core/ObjectTree.h"
#include "engine/services/Current.h"

namespace henna {

GameObject::GameObject(ObjectTree& tree, std::string name)
    : tree_(tree), transform_(*this, children_) {
    SetName(std::move(name));
}

World& GameObject::world() const {
    return tree_.world();
}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it points to.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    ObjectTree* tree = Current<ObjectTree>::Get();
    return tree ? tree->CreateObject(std::move(name), parent) : nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    tree_.UpdateActiveState(*this);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    // Climbs from the new parent to its root. Moving A under its own grandchild A/B/C meets A at
    // the third step and changes nothing.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    std::unique_ptr<GameObject> owned = tree_.Detach(*this);
    if (!owned) return;
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(std::move(owned));
    else
        tree_.roots_.push_back(std::move(owned));
    transform_.PlacementChanged();
    tree_.UpdateActiveState(*this);
}

GameObject* GameObject::Find(std::string_view relativePath) const {
    const auto slash = relativePath.find('/');
    const std::string_view first = relativePath.substr(0, slash);
    for (const auto& c : children_) {
        if (c->destroyPending_ || c->name() != first) continue;
        if (slash == std::string_view::npos) return c.get();
        // A miss here does not end the search, since siblings may share a name: "A/B" is still
        // found under a second A when the first has no B.
        if (GameObject* found = c->Find(relativePath.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = "/" + name();
    // Each ancestor goes in front: "/C" becomes "/B/C", then "/A/B/C".
    for (const GameObject* p = parent_; p; p = p->parent_)
        path = "/" + p->name() + path;
    return path;
}

bool GameObject::keptAcrossLoads() const {
    const GameObject* root = this;
    while (root->parent_)
        root = root->parent_;
    // Only the root's flag counts, so a whole tree is kept or dropped together.
    return root->keptAcrossLoads_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, const std::type_info& type,
                                 UpdateCall update) {
    Component& c = *component;
    c.owner_ = this;
    c.update_ = update;
    c.typeName_ = ComponentTypeName(type);
    components_.push_back(std::move(component));
    // Comes last, so the tree gets a component with its owner, update call and name set. `c` is
    // still valid, as the move passed on only the pointer.
    tree_.OnComponentAttached(c);
}

}  // namespace henna
