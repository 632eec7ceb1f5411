// AdRequest: what a load of the banner network asks for. Ours carries no targeting and no
// extras; the builder exists so call sites read like every other network's.
#pragma once

namespace henna::sdk {

/// An empty ad request.
class AdRequest {
  public:
    /// Builds an empty request.
    class Builder {
      public:
        [[nodiscard]] AdRequest Build() const { return AdRequest{}; }
    };
};

}  // namespace henna::sdk
