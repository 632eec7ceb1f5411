// SaveFileChecks: what every save file must be, checked from its text alone.
#pragma once

#include <optional>
#include <string>

#include "engine/digest/Sha256.h"
#include "engine/records/Json.h"

namespace henna::testing {

/// Empty when `text` is a whole save file: one JSON object whose "hashOfSaveData" is the
/// SHA-256 of the same text with that member's value emptied. Otherwise what is wrong.
inline std::string SaveFileFault(const std::string& text) {
    std::string error;
    auto json = ParseJson(text, &error);
    if (!json) return "not JSON: " + error;
    if (!json->is_object()) return "not an object";
    auto it = json->find("hashOfSaveData");
    if (it == json->end() || !it->is_string()) return "no digest";
    const std::string digest = it->get<std::string>();
    if (digest.size() != 64 || digest.find_first_not_of("0123456789abcdef") != std::string::npos)
        return "digest is not 64 lower-case hex digits: " + digest;
    (*json)["hashOfSaveData"] = "";
    const std::string emptied = ToIndentedText(*json);
    // The stored text must be exactly the indented form, so the check can be redone by anyone.
    std::string expected = emptied;
    const std::string tail = "\"hashOfSaveData\": \"\"";
    expected.insert(expected.rfind(tail) + tail.size() - 1, digest);
    if (expected != text) return "the file is not in the indented form";
    if (Sha256Hex(emptied) != digest) return "digest does not match the content";
    return {};
}

}  // namespace henna::testing
