// Object: the base of everything in a scene that can be referenced weakly.
//
// Every object gets an id made of a slot index and a generation. A stale id (its object was
// destroyed and the slot reused) never resolves, so weak references read as empty instead of
// dangling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace henna {

/// Index plus generation; index 0 is the null id.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    [[nodiscard]] bool IsNull() const { return index == 0; }
    friend bool operator==(ObjectId a, ObjectId b) = default;
};

class Object;

namespace detail {
/// One slot of the object table: the object an index names, and the generation that is live.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
/// The slots as they stand (the table in Object.cpp keeps this up to date as it grows), read
/// by Object::Resolve, which is inlined: weak references resolve many times a frame. Plain
/// data, so it is valid (empty) before the first object.
struct ObjectSlots {
    const ObjectSlot* data = nullptr;
    std::size_t size = 0;
};
extern ObjectSlots objectSlots;
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// This object's id; stays valid until the object is deleted.
    [[nodiscard]] ObjectId id() const { return id_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Resolves an id to its live object, or nullptr when it is gone.
    [[nodiscard]] static Object* Resolve(ObjectId id);
    /// Number of live objects (for leak checks in tests).
    [[nodiscard]] static std::size_t LiveCount();

  private:
    ObjectId id_;
    std::string name_;
};

inline Object* Object::Resolve(ObjectId id) {
    // Slot 0, the null id, never holds an object.
    if (id.index == 0 || id.index >= detail::objectSlots.size) return nullptr;
    const detail::ObjectSlot& slot = detail::objectSlots.data[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace henna
