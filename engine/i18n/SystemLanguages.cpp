/*
 * Gives the language list from an installed source or, without one, from the process environment.
 */
#include "engine/i18n/SystemLanguages.h"

#include <cstdlib>
#include <optional>

#include "engine/i18n/Languages.h"

namespace henna {
namespace {

// Built on the first call, so a source can be installed even while other files' statics are still
// being set up.
std::function<std::vector<std::string>()>& Source() {
    static std::function<std::vector<std::string>()> source;
    return source;
}

}  // namespace

std::vector<std::string> SystemLanguages() {
    if (Source()) return Source()();
    return EnvironmentLanguages([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

void SetSystemLanguageSource(std::function<std::vector<std::string>()> source) {
    Source() = std::move(source);
}

}  // namespace henna
