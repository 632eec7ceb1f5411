// ParseJson: JSON text into an ordered tree in time linear in the text.
//
// The library's own parser looks every member up in the object it is building, and an ordered
// object finds a member by walking its list: a file with a hundred thousand members took many
// seconds. Here the tree is built from the parser's events and each open object keeps an index
// of its member names once it has more than a few, so a member is found in constant time. The
// result is the library's own: members in file order, and a repeated name keeps its first
// place and its last value.
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/records/Excerpt.h"
#include "engine/records/Json.h"
#include "engine/records/QuickJsonParse.h"

namespace henna {
namespace {

using Tree = nlohmann::ordered_json;
using Members = Tree::object_t::Container;

class TreeBuilder {
  public:
    explicit TreeBuilder(Tree& root) : root_(root) {}

    bool null() { return Add(Tree(nullptr)); }
    bool boolean(bool value) { return Add(Tree(value)); }
    bool number_integer(Tree::number_integer_t value) { return Add(Tree(value)); }
    bool number_unsigned(Tree::number_unsigned_t value) { return Add(Tree(value)); }
    bool number_float(Tree::number_float_t value, const std::string&) { return Add(Tree(value)); }
    bool string(std::string& value) { return Add(Tree(std::move(value))); }
    bool binary(Tree::binary_t& value) { return Add(Tree::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Tree::object()); }
    bool start_array(std::size_t) { return Open(Tree::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        OpenContainer& top = open_.back();
        // The object's member list itself: the object's own lookups walk it.
        auto& members = static_cast<Members&>(top.value->get_ref<Tree::object_t&>());
        if (auto at = Find(top, members, name)) {
            slot_ = &members[*at].second;
            return true;
        }
        if (!top.index.empty() || members.size() + 1 > kIndexFrom) {
            if (top.index.empty()) {
                for (std::size_t i = 0; i < members.size(); ++i)
                    top.index.emplace(members[i].first, i);
            }
            top.index.emplace(name, members.size());
        }
        // Straight onto the end: the object's own insert would search the list again.
        members.emplace_back(std::move(name), nullptr);
        slot_ = &members.back().second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    // Below this many members a walk through the list is as quick as an index.
    static constexpr std::size_t kIndexFrom = 16;

    struct OpenContainer {
        Tree* value;
        std::unordered_map<std::string, std::size_t> index;
    };

    static std::optional<std::size_t> Find(const OpenContainer& top, const Members& members,
                                           const std::string& name) {
        if (!top.index.empty()) {
            auto it = top.index.find(name);
            if (it == top.index.end()) return std::nullopt;
            return it->second;
        }
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].first == name) return i;
        return std::nullopt;
    }

    // Places a value where the parser is: the root, the end of an open list, or the member
    // whose name came last. Returns where it went.
    Tree* Place(Tree value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Tree& top = *open_.back().value;
        if (top.is_array()) {
            auto& items = top.get_ref<Tree::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    bool Add(Tree value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Tree value) {
        // The parent cannot grow while this one is open, so the pointer stays good.
        open_.push_back({Place(std::move(value)), {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Tree& root_;
    std::vector<OpenContainer> open_;
    Tree* slot_ = nullptr;
    std::string error_;
};

// The library's message without its "[json.exception.parse_error.101] " tag, which means
// nothing to whoever reads it, and with the token it quotes cut short.
std::string ReadableParseError(std::string message) {
    if (auto end = message.find("] "); message.starts_with("[json.") && end != std::string::npos) {
        message.erase(0, end + 2);
    }
    // The library quotes the last token whole; a long one would swamp the message.
    constexpr std::string_view lastRead = "last read: '";
    if (auto at = message.find(lastRead); at != std::string::npos) {
        const std::size_t from = at + lastRead.size();
        const std::size_t to = message.rfind('\'');
        if (to != std::string::npos && to >= from) {
            message = message.substr(0, from) +
                      Excerpt(std::string_view(message).substr(from, to - from)) +
                      message.substr(to);
        }
    }
    // Other kinds quote their token too ("number overflow parsing '...'").
    return Excerpt(message, 3 * kMaxQuotedChars);
}

}  // namespace

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error) {
    // The game's own files take the quick way; whatever it does not vouch for (above all a
    // broken file, whose message comes from the library) is read again below.
    if (auto quick = QuickParseJson(text)) return quick;
    Tree root;
    TreeBuilder builder(root);
    bool ok = false;
    try {
        // Every kind of fault comes back through parse_error: a syntax error, but also a
        // number out of range for a double ("1e400") or text that is not UTF-8.
        ok = Tree::sax_parse(text, &builder);
    } catch (const std::exception& e) {
        if (error) *error = ReadableParseError(e.what());
        return std::nullopt;
    }
    if (!ok) {
        if (error) *error = ReadableParseError(builder.error());
        return std::nullopt;
    }
    return root;
}

}  // namespace henna
