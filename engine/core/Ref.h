// Ref<T>: a weak handle to an object or component.
//
// A configured reference may be unset, and it reads as empty once its target is destroyed,
// so "if the object still exists" is a real test: `if (auto* o = ref.get()) ...`.
#pragma once

#include "engine/core/Object.h"

namespace henna {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target)
        : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}  // NOLINT

    /// The target, or nullptr when unset or destroyed.
    [[nodiscard]] T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
    [[nodiscard]] T* operator->() const { return get(); }
    [[nodiscard]] T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    [[nodiscard]] ObjectId id() const { return id_; }
    void reset() { id_ = ObjectId{}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

  private:
    ObjectId id_;
};

}  // namespace henna
