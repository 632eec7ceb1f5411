// Json: JSON writing and reading of plain records, driven by each record's own field list.
//
// A record lists its fields once, in declaration order:
//
//     struct PlayerProps {
//         std::string playerName;
//         int32_t playerHealth = 0;
//         bool isLocked = true;
//         template <class V> void visit(V& v) {
//             v("playerName", playerName);
//             v("playerHealth", playerHealth);
//             v("isLocked", isLocked);
//         }
//     };
//
// ToJson writes the members in that order; FromJson matches members by name. Field types:
// bool, int32_t, int64_t, float, double, std::string, std::vector of a field type, and
// nested records (anything with such a visit).
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace henna {

namespace records_detail {

// Accepts any field; only used to recognise records.
struct AnyFieldVisitor {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {};

}  // namespace records_detail

/// A type that lists its fields with `template <class V> void visit(V& v)`.
template <class T>
concept Record = std::is_class_v<T> && requires(T& t, records_detail::AnyFieldVisitor& v) {
    t.visit(v);
};

namespace records_detail {

/// The float as the shortest decimal that reads back as the same float ("0.1", not
/// "0.10000000149011612"), so files stay readable and stable.
[[nodiscard]] double FloatForJson(float value);

template <class T>
inline constexpr bool kIsField =
    std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
    Record<T>;

template <class T>
constexpr bool IsSupportedField() {
    if constexpr (IsVector<T>::value) {
        return IsSupportedField<typename T::value_type>();
    } else {
        return kIsField<T>;
    }
}

// "a boolean" / "booleans", used in warnings.
template <class T>
std::string Describe(bool plural) {
    if constexpr (IsVector<T>::value) {
        return (plural ? "lists of " : "a list of ") + Describe<typename T::value_type>(true);
    } else if constexpr (std::is_same_v<T, bool>) {
        return plural ? "booleans" : "a boolean";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return plural ? "32-bit integers" : "a 32-bit integer";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return plural ? "64-bit integers" : "a 64-bit integer";
    } else if constexpr (std::is_floating_point_v<T>) {
        return plural ? "numbers" : "a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return plural ? "texts" : "a text";
    } else {
        return plural ? "objects" : "an object";
    }
}

template <class T>
nlohmann::ordered_json ValueToJson(const T& value);

struct Writer {
    nlohmann::ordered_json& out;
    template <class F>
    void operator()(std::string_view name, F& field) {
        static_assert(IsSupportedField<F>(), "this field type cannot be written to JSON");
        out[std::string(name)] = ValueToJson(field);
    }
};

template <class T>
nlohmann::ordered_json ValueToJson(const T& value) {
    if constexpr (IsVector<T>::value) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const typename T::value_type& item : value)
            list.push_back(ValueToJson(item));
        return list;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatForJson(value);
    } else if constexpr (Record<T>) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        Writer writer{object};
        // Writing only reads the fields; visit just is not declared const.
        const_cast<T&>(value).visit(writer);
        return object;
    } else {
        return value;
    }
}

// Integral JSON number in [lo, hi], also from a float with a whole value (3.0).
inline std::optional<std::int64_t> IntegerIn(const nlohmann::ordered_json& j, std::int64_t lo,
                                             std::int64_t hi) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < lo || v > hi) return std::nullopt;
        return v;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // 2^63 itself is out of range: compare against the open bound.
        if (!(d == std::trunc(d)) || d < static_cast<double>(lo) || d >= -static_cast<double>(lo)) {
            return std::nullopt;
        }
        auto v = static_cast<std::int64_t>(d);
        if (v > hi) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

template <class T>
void ReadRecord(const nlohmann::ordered_json& j, T& record, const std::string& path,
                std::vector<std::string>* warnings);

// Reads `j` into `out`; leaves `out` alone and returns false when `j` is of the wrong kind.
// Nested records read member by member and report their own wrong members.
template <class T>
bool ReadValue(const nlohmann::ordered_json& j, T& out, const std::string& path,
               std::vector<std::string>* warnings) {
    if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            if (!ReadValue(j[i], item, path + "[" + std::to_string(i) + "]", warnings)) {
                return false;
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        auto v = IntegerIn(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (!v) return false;
        out = static_cast<T>(*v);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        double v = j.get<double>();
        if (!std::isfinite(v) ||
            std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else {
        if (!j.is_object()) return false;
        ReadRecord(j, out, path, warnings);
        return true;
    }
}

template <class T>
struct Reader {
    const nlohmann::ordered_json& in;
    const std::string& path;
    std::vector<std::string>* warnings;

    template <class F>
    void operator()(std::string_view name, F& field) {
        static_assert(IsSupportedField<F>(), "this field type cannot be read from JSON");
        auto it = in.find(std::string(name));
        if (it == in.end()) return;
        const std::string memberPath =
            path.empty() ? std::string(name) : path + "." + std::string(name);
        if (!ReadValue(*it, field, memberPath, warnings) && warnings) {
            warnings->push_back(memberPath + ": expected " + Describe<F>(false));
        }
    }
};

template <class T>
void ReadRecord(const nlohmann::ordered_json& j, T& record, const std::string& path,
                std::vector<std::string>* warnings) {
    Reader<T> reader{j, path, warnings};
    record.visit(reader);
}

}  // namespace records_detail

/// The record as a JSON object whose members follow the record's visit order.
template <Record T>
[[nodiscard]] nlohmann::ordered_json ToJson(const T& record) {
    return records_detail::ValueToJson(record);
}

/// Overwrites the record's fields from the members of `j` with the same names. Absent and
/// unknown members change nothing; a member of the wrong kind (a number out of range, a
/// fraction for an integer, a list with one wrong element) leaves its field as it was and
/// appends "<member path>: expected <kind>" to `warnings`; the other members still load.
/// A null for a text reads as "". A `j` that is not an object changes nothing.
template <Record T>
void FromJson(const nlohmann::ordered_json& j, T& record,
              std::vector<std::string>* warnings = nullptr) {
    if (!j.is_object()) {
        if (warnings) warnings->push_back("expected an object");
        return;
    }
    records_detail::ReadRecord(j, record, std::string(), warnings);
}

/// Two-space indented text, one member per line, no final line break. Bytes that are not
/// UTF-8 are written as U+FFFD rather than failing.
[[nodiscard]] std::string ToIndentedText(const nlohmann::ordered_json& j);

/// Parses JSON text without throwing; on failure returns nothing and puts the parser's
/// message (with line and column) in `error`.
[[nodiscard]] std::optional<nlohmann::ordered_json> ParseJson(std::string_view text,
                                                              std::string* error = nullptr);

}  // namespace henna
