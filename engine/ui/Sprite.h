// Sprite: a picture named by its art name ("tool_tweezer"); empty when unset.
#pragma once

#include <string>

namespace henna {

struct Sprite {
    std::string name;

    [[nodiscard]] bool empty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace henna
