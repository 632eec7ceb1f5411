// QuickParseJson: see the header. The reader keeps its own stack of open objects and lists
// (a file may nest far deeper than a thread's stack would take) and one list of the values
// read inside them; an object or list is made from its stretch of that list when it closes.
#include "engine/records/QuickJsonParse.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/records/FloatText.h"

namespace henna {
namespace {

using Tree = nlohmann::ordered_json;
using Members = Tree::object_t::Container;

constexpr std::size_t kRoot = static_cast<std::size_t>(-1);
// Below this many members a walk through the names is as quick as an index.
constexpr std::size_t kIndexFrom = 16;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the UTF-8 sequence at `p` (its lead byte at or above 0x80), or 0 when it is not
// one of the well-formed sequences, the same table the library checks strings against.
std::size_t Utf8Length(const char* p, const char* end) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    const auto within = [&](std::size_t i, unsigned lo, unsigned hi) {
        return p + i < end && byte(i) >= lo && byte(i) <= hi;
    };
    const unsigned lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return within(1, 0x80, 0xBF) ? 2 : 0;
    if (lead == 0xE0) return within(1, 0xA0, 0xBF) && within(2, 0x80, 0xBF) ? 3 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
        return within(1, 0x80, 0xBF) && within(2, 0x80, 0xBF) ? 3 : 0;
    if (lead == 0xED) return within(1, 0x80, 0x9F) && within(2, 0x80, 0xBF) ? 3 : 0;
    if (lead == 0xF0)
        return within(1, 0x90, 0xBF) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3)
        return within(1, 0x80, 0xBF) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    if (lead == 0xF4)
        return within(1, 0x80, 0x8F) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}

class QuickReader {
  public:
    explicit QuickReader(std::string_view text)
        : p_(text.data()), end_(text.data() + text.size()) {}

    std::optional<Tree> Read() {
        SkipSpace();
        if (!Value()) return std::nullopt;
        while (!open_.empty()) {
            SkipSpace();
            if (p_ == end_) return std::nullopt;
            const Open& top = open_.back();
            const bool first = items_.size() == top.base;
            const char closer = top.object ? '}' : ']';
            if (*p_ == closer) {
                ++p_;
                Close();
                continue;
            }
            if (!first) {
                if (*p_ != ',') return std::nullopt;
                ++p_;
                SkipSpace();
            }
            if (top.object && !Key()) return std::nullopt;
            if (!Value()) return std::nullopt;
        }
        SkipSpace();
        if (p_ != end_) return std::nullopt;
        return std::move(root_);
    }

  private:
    struct Open {
        bool object = false;
        std::size_t base = 0;      ///< its first item in items_
        std::size_t slot = kRoot;  ///< where it goes once closed: an item, or the root
        /// Names to items, once an object has more than a few members.
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
    };

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    // A member's name and its colon; the value that follows goes to pending_.
    bool Key() {
        if (p_ == end_ || *p_ != '"') return false;
        std::string name;
        if (!String(name)) return false;
        SkipSpace();
        if (p_ == end_ || *p_ != ':') return false;
        ++p_;
        SkipSpace();
        Open& top = open_.back();
        if (top.index) {
            if (auto it = top.index->find(name); it != top.index->end()) {
                pending_ = it->second;
                return true;
            }
        } else {
            for (std::size_t i = top.base; i < items_.size(); ++i) {
                if (items_[i].first == name) {
                    pending_ = i;
                    return true;
                }
            }
        }
        pending_ = items_.size();
        if (top.index) {
            top.index->emplace(name, pending_);
        } else if (pending_ - top.base + 1 > kIndexFrom) {
            top.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = top.base; i < items_.size(); ++i)
                top.index->emplace(items_[i].first, i);
            top.index->emplace(name, pending_);
        }
        items_.emplace_back(std::move(name), nullptr);
        return true;
    }

    // Where the next value goes: a new item of the open list, the member named last, or the
    // root.
    std::size_t NextSlot() {
        if (open_.empty()) return kRoot;
        if (open_.back().object) return pending_;
        items_.emplace_back();
        return items_.size() - 1;
    }

    void Put(std::size_t slot, Tree value) {
        if (slot == kRoot)
            root_ = std::move(value);
        else
            items_[slot].second = std::move(value);
    }

    bool Value() {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
            case '[': {
                const bool object = *p_ == '{';
                ++p_;
                const std::size_t slot = NextSlot();
                open_.push_back({object, items_.size(), slot, nullptr});
                return true;
            }
            case '"': {
                std::string text;
                if (!String(text)) return false;
                Put(NextSlot(), Tree(std::move(text)));
                return true;
            }
            case 't':
                return Word("true", Tree(true));
            case 'f':
                return Word("false", Tree(false));
            case 'n':
                return Word("null", Tree(nullptr));
            default:
                return Number();
        }
    }

    bool Word(std::string_view word, Tree value) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        Put(NextSlot(), std::move(value));
        return true;
    }

    bool Digits() {
        const char* from = p_;
        while (p_ != end_ && IsDigit(*p_))
            ++p_;
        return p_ != from;
    }

    bool Number() {
        const char* from = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_) return false;
        if (*p_ == '0') {
            ++p_;
        } else if (!Digits()) {
            return false;
        }
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (!Digits()) return false;
            whole = false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!Digits()) return false;
            whole = false;
        }
        // As the library reads them: a whole number that fits 64 bits stays an integer,
        // signed when negative; anything else is a double.
        if (whole) {
            if (negative) {
                std::int64_t v = 0;
                if (std::from_chars(from, p_, v).ec == std::errc()) {
                    Put(NextSlot(), Tree(v));
                    return true;
                }
            } else {
                std::uint64_t v = 0;
                if (std::from_chars(from, p_, v).ec == std::errc()) {
                    Put(NextSlot(), Tree(v));
                    return true;
                }
            }
        }
        // Out of a double's range (overflow is an error, underflow the library rounds) is
        // left to the library.
        const std::optional<double> d = ParseDouble(std::string_view(from, p_ - from));
        if (!d) return false;
        Put(NextSlot(), Tree(*d));
        return true;
    }

    // A string from its opening quote; false for anything the library would refuse.
    bool String(std::string& out) {
        ++p_;
        const char* from = p_;
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++p_;
        }
        out.assign(from, p_);
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (++p_ == end_) return false;
                switch (*p_) {
                    case '"':
                    case '\\':
                    case '/':
                        out.push_back(*p_);
                        break;
                    case 'b':
                        out.push_back('\b');
                        break;
                    case 'f':
                        out.push_back('\f');
                        break;
                    case 'n':
                        out.push_back('\n');
                        break;
                    case 'r':
                        out.push_back('\r');
                        break;
                    case 't':
                        out.push_back('\t');
                        break;
                    case 'u':
                        if (!Escaped(out)) return false;
                        continue;
                    default:
                        return false;
                }
                ++p_;
            } else if (c < 0x80) {
                out.push_back(static_cast<char>(c));
                ++p_;
            } else {
                const std::size_t n = Utf8Length(p_, end_);
                if (n == 0) return false;
                out.append(p_, n);
                p_ += n;
            }
        }
        return false;
    }

    // The four hex digits of a backslash-u escape (p_ at the u), or -1.
    long Hex4() {
        if (end_ - p_ < 5) return -1;
        long v = 0;
        for (int i = 1; i <= 4; ++i) {
            const char c = p_[i];
            v <<= 4;
            if (IsDigit(c))
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v |= c - 'A' + 10;
            else
                return -1;
        }
        p_ += 5;
        return v;
    }

    // A backslash-u escape (p_ at the u) as UTF-8: a high surrogate must be followed by a low one,
    // and a low one alone is refused, as the library does.
    bool Escaped(std::string& out) {
        long code = Hex4();
        if (code < 0) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            ++p_;
            const long low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;
        }
        const auto put = [&](long byte) { out.push_back(static_cast<char>(byte)); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | (code >> 6));
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            put(0xE0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        }
        return true;
    }

    // Makes the open object or list from its items, at its full size, and puts it in place.
    void Close() {
        Open top = std::move(open_.back());
        open_.pop_back();
        const std::size_t count = items_.size() - top.base;
        Tree made;
        if (top.object) {
            made = Tree::object();
            auto& members = static_cast<Members&>(made.get_ref<Tree::object_t&>());
            members.reserve(count);
            for (std::size_t i = top.base; i < items_.size(); ++i)
                members.emplace_back(std::move(items_[i].first), std::move(items_[i].second));
        } else {
            made = Tree::array();
            auto& values = made.get_ref<Tree::array_t&>();
            values.reserve(count);
            for (std::size_t i = top.base; i < items_.size(); ++i)
                values.push_back(std::move(items_[i].second));
        }
        items_.resize(top.base);
        Put(top.slot, std::move(made));
    }

    const char* p_;
    const char* end_;
    Tree root_;
    std::vector<Open> open_;
    // The values read inside the open objects and lists, with their names in objects.
    std::vector<std::pair<std::string, Tree>> items_;
    std::size_t pending_ = 0;
};

}  // namespace

std::optional<nlohmann::ordered_json> QuickParseJson(std::string_view text) {
    // A byte-order mark the library skips; such files are rare enough to leave to it.
    if (!text.empty() && static_cast<unsigned char>(text.front()) == 0xEF) return std::nullopt;
    return QuickReader(text).Read();
}

}  // namespace henna
