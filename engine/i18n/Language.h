// Language: the language the game speaks now, and the catalogue its texts come from.
//
//   Language::Use("hi");            // reads <locale folder>/hi/LC_MESSAGES/henna.mo
//   text->text = _("Sponsored");    // "प्रायोजित" from now on (engine/i18n/Translate.h)
//
// Switching tells every component of the current world, kept-across-loads ones and hidden
// ones included (Component::OnLanguageChanged), so what is on screen follows at once: a scene
// file's texts translate themselves again, and a component that builds a text in code builds
// it again. English is the language the texts are written in and needs no catalogue. Main
// thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/i18n/Languages.h"
#include "engine/i18n/MoCatalog.h"

namespace henna {

class Language {
  public:
    /// Switches to the shipped language `code`, reading its catalogue from CatalogueFolder().
    /// False, with `error` set and the language left as it was, for a code the game does not
    /// ship or a catalogue that cannot be read.
    static bool Use(std::string_view code, std::string* error = nullptr);
    /// Switches to `language` with `catalogue` given in memory (tests; none for English).
    static void UseCatalogue(const LanguageInfo& language, std::optional<MoCatalog> catalogue);

    /// The language in use (English until something else is chosen).
    [[nodiscard]] static const LanguageInfo& Current();
    /// Its catalogue; nullptr for English.
    [[nodiscard]] static const MoCatalog* Catalogue();

    /// The folder holding <code>/LC_MESSAGES/henna.mo: the game's own (the build's, or
    /// share/locale of an installed game) unless set.
    [[nodiscard]] static std::filesystem::path CatalogueFolder();
    static void SetCatalogueFolder(std::filesystem::path folder);
    /// Where the catalogue of `code` lies.
    [[nodiscard]] static std::filesystem::path CatalogueFile(std::string_view code);

    /// The stored setting's key in the preference store.
    static constexpr std::string_view kPrefKey = "Language";
};

/// Switches to a language for as long as it lives, then back (tests).
class LanguageScope {
  public:
    explicit LanguageScope(std::string_view code);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    /// Whether the switch worked (the catalogue was there).
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    std::string previous_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace henna
