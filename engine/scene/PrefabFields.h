// PrefabFields: where in a component's configuration its templates are, so a template can be
// followed through the templates it names before anything is built from it.
//
// Collected once per component type from its field list: "petalTemplate", or for a template
// inside a list of records "levels[]/template".
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Prefab.h"

namespace henna {

/// The path of one template field: member names, "[]" for each element of a list.
using PrefabFieldPath = std::vector<std::string>;

namespace detail {

template <class T>
struct IsFieldList : std::false_type {};
template <class T, class A>
struct IsFieldList<std::vector<T, A>> : std::true_type {};

struct PrefabFieldCollector {
    std::vector<PrefabFieldPath>& out;
    PrefabFieldPath prefix;

    template <class F>
    void operator()(std::string_view name, F& field) {
        PrefabFieldPath path = prefix;
        path.emplace_back(name);
        Collect(path, field);
    }

    template <class F>
    void Collect(PrefabFieldPath& path, F& field) {
        if constexpr (std::is_same_v<F, Prefab>) {
            out.push_back(path);
        } else if constexpr (IsFieldList<F>::value) {
            using Element = typename F::value_type;
            if constexpr (std::is_default_constructible_v<Element> &&
                          !std::is_same_v<Element, bool>) {
                path.emplace_back("[]");
                Element element{};
                Collect(path, element);
            }
        } else if constexpr (requires(F & f, PrefabFieldCollector & c) { f.visit(c); }) {
            PrefabFieldCollector inner{out, path};
            field.visit(inner);
        }
    }
};

}  // namespace detail

/// The template fields of a component type, from the fields a default one lists.
template <class T>
std::vector<PrefabFieldPath> CollectPrefabFields() {
    std::vector<PrefabFieldPath> out;
    if constexpr (std::is_default_constructible_v<T> &&
                  requires(T & t, detail::PrefabFieldCollector & c) { t.visit(c); }) {
        T probe;
        detail::PrefabFieldCollector collector{out, {}};
        probe.visit(collector);
    }
    return out;
}

}  // namespace henna
