/*
 * Looks up a loaded text by its context, repeating that from the kept source until something else
 * rewrites it.
 */
#include "engine/ui/Text.h"

#include "engine/i18n/Translate.h"

namespace henna {

void Text::Translate() {
    source_ = text;
    if (context.empty() || text.empty()) return;
    text = shown_ = p_(context, source_);
}

void Text::OnLanguageChanged() {
    if (context.empty() || source_.empty() || text != shown_) return;
    text = shown_ = p_(context, source_);
}

}  // namespace henna
