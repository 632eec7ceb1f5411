// Object: the base of everything in a scene that can be referenced weakly.
//
// Every object gets an id made of a slot index and a generation. A stale id (its object was
// destroyed and the slot reused) never resolves, so weak references read as empty instead of
// dangling.
#pragma once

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

}  // namespace henna
