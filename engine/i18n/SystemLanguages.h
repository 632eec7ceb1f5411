// SystemLanguages: the languages the player's system asks for, most wanted first.
//
// The desktop reads the environment as gettext does (EnvironmentLanguages). The browser
// build installs a source that reads navigator.languages ("hi-IN", "en-US", ...) before the
// game picks its language; nothing else differs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace henna {

/// What the installed source says (the environment unless another was installed).
[[nodiscard]] std::vector<std::string> SystemLanguages();
/// Installs `source` for every later SystemLanguages(); an empty function restores the
/// environment.
void SetSystemLanguageSource(std::function<std::vector<std::string>()> source);

}  // namespace henna
