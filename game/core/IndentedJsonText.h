// IndentedJsonText: writes a record straight to the indented JSON text, without building a
// JSON tree first.
//
// The progress record is written after every change, so this is on the path of every coin and
// every unlock. The text is byte for byte what ToIndentedText(ToJson(record)) gives (two-space
// indent, one member per line, "{}" and "[]" for empty ones); only the tree is skipped.
// Field kinds: bool, 32- and 64-bit integers, texts, lists of these and nested records.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/records/Json.h"

namespace henna::game {

namespace json_text_detail {

/// A growing text written with plain copies: the save text is a thousand short pieces, and
/// std::string::append costs more per piece than the piece itself.
class TextOut {
  public:
    explicit TextOut(std::size_t capacity) { Grow(capacity); }
    void Append(std::string_view piece) {
        if (piece.size() > static_cast<std::size_t>(end_ - next_)) Grow(piece.size());
        std::memcpy(next_, piece.data(), piece.size());
        next_ += piece.size();
    }
    void Append(char c) {
        if (next_ == end_) Grow(1);
        *next_++ = c;
    }
    void Append(std::size_t count, char c) {
        if (count > static_cast<std::size_t>(end_ - next_)) Grow(count);
        std::memset(next_, c, count);
        next_ += count;
    }
    /// The text written so far; the writer is spent afterwards.
    std::string Take() {
        text_.resize(static_cast<std::size_t>(next_ - text_.data()));
        return std::move(text_);
    }

  private:
    // Room for at least `more` further bytes.
    void Grow(std::size_t more) {
        const auto used = static_cast<std::size_t>(next_ - text_.data());
        text_.resize(std::max(text_.size() * 2, used + more));
        next_ = text_.data() + used;
        end_ = text_.data() + text_.size();
    }

    std::string text_;
    char* next_ = text_.data();
    char* end_ = text_.data();
};

/// Appends `text` as a JSON string, escaped exactly as the JSON library escapes it.
void AppendQuoted(TextOut& out, std::string_view text);

// ",\n" followed by more indentation than any record the game writes needs.
inline constexpr std::string_view kBreaks =
    ",\n                                                                "
    "                                                                ";

/// A line break (after a comma when `comma`) and the indentation of `level`, in one append.
inline void AppendBreak(TextOut& out, bool comma, int level) {
    const size_t width = static_cast<size_t>(level) * 2;
    if (width + 2 <= kBreaks.size()) {
        out.Append(kBreaks.substr(comma ? 0 : 1, (comma ? 2 : 1) + width));
    } else {
        out.Append(comma ? ",\n" : "\n");
        out.Append(width, ' ');
    }
}

template <class T>
struct IsList : std::false_type {};
template <class X, class A>
struct IsList<std::vector<X, A>> : std::true_type {};

template <class T>
void AppendValue(TextOut& out, const T& value, int level);

struct MemberWriter {
    TextOut& out;
    int level;
    bool first = true;

    template <class F>
    void operator()(std::string_view name, F& field) {
        AppendBreak(out, !first, level + 1);
        first = false;
        AppendQuoted(out, name);
        out.Append(": ");
        AppendValue(out, field, level + 1);
    }
};

template <class T>
void AppendValue(TextOut& out, const T& value, int level) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Append(value ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        char buffer[24];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.Append(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendQuoted(out, value);
    } else if constexpr (IsList<T>::value) {
        if (value.empty()) {
            out.Append("[]");
            return;
        }
        out.Append('[');
        bool first = true;
        for (const auto& item : value) {
            AppendBreak(out, !first, level + 1);
            first = false;
            // std::vector<bool> hands out proxies: read each as its value type.
            const typename T::value_type& element = item;
            AppendValue(out, element, level + 1);
        }
        AppendBreak(out, false, level);
        out.Append(']');
    } else if constexpr (Record<T>) {
        out.Append('{');
        MemberWriter writer{out, level};
        // Writing only reads the fields; visit just is not declared const.
        const_cast<T&>(value).visit(writer);
        if (!writer.first) AppendBreak(out, false, level);
        out.Append('}');
    } else {
        static_assert(sizeof(T) == 0, "this field kind has no direct text form; use ToJson");
    }
}

}  // namespace json_text_detail

/// The record as two-space indented JSON text, the same bytes as ToIndentedText(ToJson(r)).
template <Record T>
[[nodiscard]] std::string ToIndentedJsonText(const T& record, std::size_t sizeHint = 8192) {
    json_text_detail::TextOut out(sizeHint);
    json_text_detail::AppendValue(out, record, 0);
    return out.Take();
}

}  // namespace henna::game
