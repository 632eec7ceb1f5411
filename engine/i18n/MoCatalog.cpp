#include "engine/i18n/MoCatalog.h"

#include <cstring>
#include <unordered_set>

namespace henna {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;
constexpr char kContextGlue = '\x04';

class Reader {
  public:
    Reader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    [[nodiscard]] std::optional<uint32_t> Word(std::size_t at) const {
        if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
        uint32_t w = 0;
        std::memcpy(&w, bytes_.data() + at, 4);
        return swapped_ ? __builtin_bswap32(w) : w;
    }
    /// The string a table entry at `at` points to: length and offset, and its closing NUL
    /// inside the file.
    [[nodiscard]] std::optional<std::string_view> String(std::size_t at) const {
        const auto length = Word(at), offset = Word(at + 4);
        if (!length || !offset) return std::nullopt;
        const std::size_t end = std::size_t{*offset} + *length;
        if (*offset > bytes_.size() || end >= bytes_.size() || bytes_[end] != '\0')
            return std::nullopt;
        return bytes_.substr(*offset, *length);
    }

  private:
    std::string_view bytes_;
    bool swapped_;
};

// The value of "Name: value" in the header, empty when the header has no such line.
std::string_view HeaderField(std::string_view header, std::string_view name) {
    std::size_t line = 0;
    while (line < header.size()) {
        std::size_t end = header.find('\n', line);
        if (end == std::string_view::npos) end = header.size();
        std::string_view l = header.substr(line, end - line);
        if (l.size() > name.size() && l.substr(0, name.size()) == name && l[name.size()] == ':') {
            l.remove_prefix(name.size() + 1);
            while (!l.empty() && l.front() == ' ')
                l.remove_prefix(1);
            return l;
        }
        line = end + 1;
    }
    return {};
}

std::string KeyOf(std::string_view context, std::string_view msgid) {
    if (context.empty()) return std::string(msgid);
    std::string key;
    key.reserve(context.size() + 1 + msgid.size());
    key.append(context);
    key += kContextGlue;
    key.append(msgid);
    return key;
}

}  // namespace

std::optional<MoCatalog> MoCatalog::Parse(std::string_view bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<MoCatalog> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (bytes.size() > kMaxBytes) return fail("larger than a catalogue can be");
    if (bytes.size() < 28) return fail("too short for a catalogue");
    uint32_t magic = 0;
    std::memcpy(&magic, bytes.data(), 4);
    if (magic != kMagic && magic != kMagicSwapped) return fail("not a compiled catalogue (.mo)");
    const Reader r(bytes, magic == kMagicSwapped);
    const uint32_t revision = *r.Word(4);
    // Major revision 0 is the format; minor 1 only adds tables we do not need.
    if (revision >> 16 != 0) return fail("a catalogue format this game does not know");
    const uint32_t count = *r.Word(8), originals = *r.Word(12), translations = *r.Word(16);
    // Each entry takes 8 bytes in each table: a count beyond that cannot be true.
    if (count > bytes.size() / 16) return fail("its tables run past the end of the file");

    MoCatalog catalogue;
    catalogue.entries_.reserve(count);
    // msgfmt writes every text once, so together they fit in the file. Entries that point at
    // the same bytes again and again would be copied as often: a small file could ask for
    // terabytes.
    std::size_t textBytes = 0;
    std::unordered_set<std::string> fromEmptyContext;
    for (uint32_t i = 0; i < count; ++i) {
        const auto original = r.String(std::size_t{originals} + 8u * i);
        const auto translation = r.String(std::size_t{translations} + 8u * i);
        if (!original || !translation)
            return fail("entry " + std::to_string(i) + " points outside the file");
        textBytes += original->size() + translation->size();
        if (textBytes > bytes.size())
            return fail("its texts overlap: together they are longer than the file");
        // The key is the singular (with its context); the plural only helps translators.
        std::string_view key = *original;
        if (const std::size_t nul = key.find('\0'); nul != std::string_view::npos)
            key = key.substr(0, nul);
        if (key.empty()) {
            const std::string_view forms = HeaderField(*translation, "Plural-Forms");
            if (!forms.empty()) {
                std::string why;
                auto rule = PluralRule::Parse(forms, &why);
                if (!rule) return fail("its Plural-Forms header is wrong: " + why);
                catalogue.plural_ = std::move(*rule);
            }
            catalogue.language_ = std::string(HeaderField(*translation, "Language"));
            continue;
        }
        // An empty context ("\4text", msgctxt "") is the same as none to the game, which asks
        // for no context with an empty one; an entry without any context goes first.
        const bool emptyContext = key.front() == kContextGlue;
        if (emptyContext) key.remove_prefix(1);
        if (key.empty()) continue;
        auto [at, added] = catalogue.entries_.try_emplace(std::string(key), *translation);
        if (added && emptyContext) fromEmptyContext.emplace(key);
        if (!added && !emptyContext && fromEmptyContext.erase(std::string(key)) > 0)
            at->second = std::string(*translation);
    }
    return catalogue;
}

const std::string* MoCatalog::Find(std::string_view context, std::string_view msgid) const {
    const auto it = entries_.find(KeyOf(context, msgid));
    if (it == entries_.end() || it->second.empty()) return nullptr;
    return &it->second;
}

std::optional<std::string_view> MoCatalog::FindPlural(std::string_view context,
                                                      std::string_view singular, uint64_t n) const {
    const std::string* all = Find(context, singular);
    if (!all) return std::nullopt;
    int form = plural_.FormFor(n);
    std::string_view rest = *all;
    // Forms are NUL-split; a catalogue with fewer forms than its rule gives the last one.
    while (form > 0) {
        const std::size_t nul = rest.find('\0');
        if (nul == std::string_view::npos) break;
        rest.remove_prefix(nul + 1);
        --form;
    }
    const std::size_t nul = rest.find('\0');
    const std::string_view chosen = rest.substr(0, nul);
    if (chosen.empty()) return std::nullopt;
    return chosen;
}

void MoCatalog::ForEach(
    const std::function<void(std::string_view, std::string_view, std::string_view)>& visit) const {
    for (const auto& [key, translation] : entries_) {
        const std::string_view k = key;
        const std::size_t glue = k.find(kContextGlue);
        if (glue == std::string_view::npos)
            visit({}, k, translation);
        else
            visit(k.substr(0, glue), k.substr(glue + 1), translation);
    }
}

}  // namespace henna
