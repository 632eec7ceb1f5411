// ScenePath: where a value sits in a scene file ("/objects/3/components/0/sprite"), for the
// message that names it.
//
// A build reads tens of thousands of values and reports at most one of them, so a path is not
// spelled out as it goes: each place links to the place around it and adds its own name or
// index, and the text is made only when a message asks for it.
//
//   ScenePath objects("/objects");
//   ScenePath third(objects, 3);           // "/objects/3"
//   ScenePath sprite(third, "sprite");      // "/objects/3/sprite"
//   build.Fail(sprite.Text(), "expected a sprite name");
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace henna {

class ScenePath {
  public:
    /// A path given whole ("" for the top of the file). `text` must outlive the path.
    explicit ScenePath(std::string_view text) : name_(text) {}
    /// `parent` followed by "/name". Both must outlive the path.
    ScenePath(const ScenePath& parent, std::string_view name) : parent_(&parent), name_(name) {}
    /// `parent` followed by "/index". `parent` must outlive the path.
    ScenePath(const ScenePath& parent, std::size_t index)
        : parent_(&parent), index_(index), indexed_(true) {}

    /// The path as text.
    [[nodiscard]] std::string Text() const;

  private:
    // Parents first: a path is only as deep as the nesting the loader allows.
    void AppendTo(std::string& text) const;

    const ScenePath* parent_ = nullptr;
    std::string_view name_;
    std::size_t index_ = 0;
    bool indexed_ = false;
};

}  // namespace henna
