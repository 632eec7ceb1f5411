#include "game/promo/PromoList.h"

#include <pugixml.hpp>

namespace henna::game {
namespace {

// Hand-written lists are indented; the layout around a value is not part of it.
std::string Trimmed(const char* text) {
    std::string_view s(text);
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

// Gathers the text of an element and of everything nested in it, in document order.
class TextGatherer final : public pugi::xml_tree_walker {
  public:
    std::string text;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        return true;
    }
};

// The inner text of the child element `name`.
std::string InnerText(const pugi::xml_node& game, const char* name) {
    pugi::xml_node element = game.child(name);
    if (!element) return {};
    TextGatherer gatherer;
    element.traverse(gatherer);
    return Trimmed(gatherer.text.c_str());
}

// Keeps a warning readable when the file holds something long or unprintable.
std::string Shown(std::string_view value) {
    std::string out;
    for (char c : value.substr(0, 60))
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (value.size() > 60) out += "...";
    return out;
}

}  // namespace

bool IsSafeBundleId(std::string_view id) noexcept {
    if (id.empty() || id.find("..") != std::string_view::npos) return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

PromoListResult ParsePromoList(std::string_view xml) {
    PromoListResult result;
    pugi::xml_document doc;
    // Default options: no entity or DTD processing beyond the five built-in entities.
    const pugi::xml_parse_result parse = doc.load_buffer(xml.data(), xml.size());
    if (!parse) {
        result.error = std::string("not well-formed XML (") + parse.description() + " at byte " +
                       std::to_string(parse.offset) + ")";
        return result;
    }
    pugi::xml_node list;
    for (pugi::xml_node n = doc.last_child(); n; n = n.previous_sibling()) {
        if (n.type() == pugi::node_element) {
            list = n;
            break;
        }
    }
    if (!list) {
        result.error = "no list element";
        return result;
    }
    result.parsed = true;
    int position = 0;
    for (pugi::xml_node game = list.first_child(); game; game = game.next_sibling()) {
        if (game.type() != pugi::node_element) continue;
        ++position;
        PromoEntry entry{InnerText(game, "name"), InnerText(game, "bundleid"),
                         InnerText(game, "appid")};
        if (!IsSafeBundleId(entry.bundleid)) {
            result.warnings.push_back("Cross-promotion: game " + std::to_string(position) +
                                      " skipped, its bundleid \"" + Shown(entry.bundleid) +
                                      "\" is not a store identifier");
            continue;
        }
        result.games.push_back(std::move(entry));
    }
    return result;
}

}  // namespace henna::game
