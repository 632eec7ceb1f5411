// JsonFuzz: arbitrary bytes as JSON text. The game's reader gives the library's tree, down to
// the kind of every number and the bits of every double, or fails where the library fails;
// its direct way never hands back a tree for text the library refuses.
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/records/Json.h"
#include "engine/records/QuickJsonParse.h"
#include "fuzz/FuzzTargets.h"

namespace henna::fuzz {
namespace {

using Tree = nlohmann::ordered_json;

// "" when the two trees are the same; walked with a list of its own, as deep as the text nests.
std::string TreeDifference(const Tree& ours, const Tree& library) {
    std::vector<std::pair<const Tree*, const Tree*>> pending{{&ours, &library}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        if (a->type() != b->type()) return "a value of another kind: " + a->dump();
        if (a->is_number_float()) {
            if (std::bit_cast<std::uint64_t>(a->get<double>()) !=
                std::bit_cast<std::uint64_t>(b->get<double>()))
                return "another number: " + a->dump() + " for " + b->dump();
        } else if (a->is_object()) {
            if (a->size() != b->size()) return "another count of members";
            for (auto ia = a->begin(), ib = b->begin(); ia != a->end(); ++ia, ++ib) {
                if (ia.key() != ib.key()) return "members in another order";
                pending.emplace_back(&*ia, &*ib);
            }
        } else if (a->is_array()) {
            if (a->size() != b->size()) return "another count of items";
            for (std::size_t i = 0; i < a->size(); ++i)
                pending.emplace_back(&(*a)[i], &(*b)[i]);
        } else if (*a != *b) {
            return "another value: " + a->dump() + " for " + b->dump();
        }
    }
    return "";
}

}  // namespace

std::string CheckJson(std::string_view bytes) {
    const Tree library = Tree::parse(bytes, nullptr, /*allow_exceptions=*/false);
    const bool libraryRead = !library.is_discarded();
    if (const auto quick = QuickParseJson(bytes)) {
        if (!libraryRead) return "the direct reader took text the library refuses";
        if (std::string difference = TreeDifference(*quick, library); !difference.empty())
            return "the direct reader gave " + difference;
    }
    std::string error;
    const auto ours = ParseJson(bytes, &error);
    if (ours.has_value() != libraryRead)
        return libraryRead ? "refused text the library reads: " + error
                           : "took text the library refuses";
    if (!ours) return error.empty() ? "a refusal without a message" : "";
    return TreeDifference(*ours, library);
}

}  // namespace henna::fuzz

HENNA_FUZZ_ENTRY(CheckJson)
