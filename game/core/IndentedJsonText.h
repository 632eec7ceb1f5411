// IndentedJsonText: writes a record straight to the indented JSON text, without building a
// JSON tree first.
//
// The progress record is written after every change, so this is on the path of every coin and
// every unlock. The text is byte for byte what ToIndentedText(ToJson(record)) gives (two-space
// indent, one member per line, "{}" and "[]" for empty ones); only the tree is skipped.
// Field kinds: bool, 32- and 64-bit integers, texts, lists of these and nested records.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/records/Json.h"

namespace henna::game {

namespace json_text_detail {

/// Appends `text` as a JSON string, escaped exactly as the JSON library escapes it.
void AppendQuoted(std::string& out, std::string_view text);

inline void AppendIndent(std::string& out, int level) {
    out.append(static_cast<size_t>(level) * 2, ' ');
}

template <class T>
struct IsList : std::false_type {};
template <class X, class A>
struct IsList<std::vector<X, A>> : std::true_type {};

template <class T>
void AppendValue(std::string& out, const T& value, int level);

struct MemberWriter {
    std::string& out;
    int level;
    bool first = true;

    template <class F>
    void operator()(std::string_view name, F& field) {
        out.append(first ? "\n" : ",\n");
        first = false;
        AppendIndent(out, level + 1);
        AppendQuoted(out, name);
        out.append(": ");
        AppendValue(out, field, level + 1);
    }
};

template <class T>
void AppendValue(std::string& out, const T& value, int level) {
    if constexpr (std::is_same_v<T, bool>) {
        out.append(value ? "true" : "false");
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        char buffer[24];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendQuoted(out, value);
    } else if constexpr (IsList<T>::value) {
        if (value.empty()) {
            out.append("[]");
            return;
        }
        bool first = true;
        out.push_back('[');
        for (const auto& item : value) {
            out.append(first ? "\n" : ",\n");
            first = false;
            AppendIndent(out, level + 1);
            // std::vector<bool> hands out proxies: read each as its value type.
            const typename T::value_type& element = item;
            AppendValue(out, element, level + 1);
        }
        out.push_back('\n');
        AppendIndent(out, level);
        out.push_back(']');
    } else if constexpr (Record<T>) {
        out.push_back('{');
        MemberWriter writer{out, level};
        // Writing only reads the fields; visit just is not declared const.
        const_cast<T&>(value).visit(writer);
        if (writer.first) {
            out.push_back('}');
            return;
        }
        out.push_back('\n');
        AppendIndent(out, level);
        out.push_back('}');
    } else {
        static_assert(sizeof(T) == 0, "this field kind has no direct text form; use ToJson");
    }
}

}  // namespace json_text_detail

/// The record as two-space indented JSON text, the same bytes as ToIndentedText(ToJson(r)).
template <Record T>
[[nodiscard]] std::string ToIndentedJsonText(const T& record, std::size_t sizeHint = 4096) {
    std::string out;
    out.reserve(sizeHint);
    json_text_detail::AppendValue(out, record, 0);
    return out;
}

}  // namespace henna::game
