// FirstLineOf in the browser: a page starts no programs, so there is never an answer (the
// callers then take their own defaults).
#include "engine/services/ProgramOutput.h"

namespace henna {

std::optional<std::string> FirstLineOf(const std::string& /*program*/,
                                       const std::vector<std::string>& /*arguments*/,
                                       std::chrono::milliseconds /*timeout*/) {
    return std::nullopt;
}

}  // namespace henna
