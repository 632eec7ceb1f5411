/*
 * Holds the language in use and its catalogue in one function-local static and switches both
 * together. Use does all that can fail first (looking up the code, reading the file, parsing it),
 * and just then hands over to UseCatalogue, which stores the result and notifies the components. A
 * failed Use therefore changes nothing and notifies nobody. LanguageScope goes through Use both
 * ways, so going back reads the earlier catalogue again unless that language is English.
 */
#include "engine/i18n/Language.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTree.h"
#include "engine/services/Current.h"
#include "engine/services/Files.h"
#include "engine/services/GameFolders.h"
#include "engine/services/Log.h"

namespace henna {
namespace {

struct State {
    const LanguageInfo* current = &SourceLanguage();
    std::optional<MoCatalog> catalogue;
    std::optional<std::filesystem::path> folder;
};

State& state() {
    static State s;
    return s;
}

void TellTheWorld() {
    const ObjectTree* tree = Current<ObjectTree>::Get();
    // With no current tree the switch still holds; there is just nobody to tell.
    if (!tree) return;
    // By id: a component may build or destroy objects while it rebuilds its texts.
    std::vector<ObjectId> ids;
    ids.reserve(tree->components().size());
    for (const Component* c : tree->components())
        ids.push_back(c->id());
    // Components created during this loop are not in the list and get no call.
    for (ObjectId id : ids)
        if (auto* c = dynamic_cast<Component*>(Object::Resolve(id))) c->OnLanguageChanged();
}

}  // namespace

bool Language::Use(std::string_view code, std::string* error) {
    const LanguageInfo* language = FindLanguage(code);
    if (!language) {
        if (error) *error = "the game has no language \"" + Excerpt(code) + "\"";
        return false;
    }
    // Comparing addresses works because both functions return entries of the same static table.
    if (language == &SourceLanguage()) {
        UseCatalogue(*language, std::nullopt);
        return true;
    }
    const std::filesystem::path file = CatalogueFile(language->code);
    std::string why;
    const std::optional<std::string> bytes = Files::ReadAll(file, &why);
    if (!bytes) {
        if (error) *error = why;
        return false;
    }
    auto catalogue = MoCatalog::Parse(*bytes, &why);
    if (!catalogue) {
        if (error) *error = file.string() + ": " + why;
        return false;
    }
    UseCatalogue(*language, std::move(catalogue));
    return true;
}

void Language::UseCatalogue(const LanguageInfo& language, std::optional<MoCatalog> catalogue) {
    State& s = state();
    s.current = &language;
    // This replaces the old catalogue's texts, so a pointer got from Find must not be kept across
    // a switch. Both fields are set before the notification, since components ask for their texts
    // during it.
    s.catalogue = std::move(catalogue);
    TellTheWorld();
}

const LanguageInfo& Language::Current() {
    return *state().current;
}

const MoCatalog* Language::Catalogue() {
    const State& s = state();
    return s.catalogue ? &*s.catalogue : nullptr;
}

std::filesystem::path Language::CatalogueFolder() {
    const State& s = state();
    return s.folder ? *s.folder : RunningGameFolders().locale;
}

void Language::SetCatalogueFolder(std::filesystem::path folder) {
    state().folder = std::move(folder);
}

std::filesystem::path Language::CatalogueFile(std::string_view code) {
    return CatalogueFolder() / std::string(code) / "LC_MESSAGES" / "henna.mo";
}

LanguageScope::LanguageScope(std::string_view code) : previous_(Language::Current().code) {
    ok_ = Language::Use(code, &error_);
}

LanguageScope::~LanguageScope() {
    // After a failed switch there is nothing to undo.
    if (ok_) (void)Language::Use(previous_);
}

}  // namespace henna
