// PortableSha256: SHA-256 in plain C++, for builds without a crypto library (the browser).
//
// Written from the published algorithm (FIPS 180-4); the desktop tests hold it to the crypto
// library's answers for many lengths, so the two builds stamp saves alike.
#pragma once

#include <string_view>

#include "engine/digest/Sha256.h"

namespace henna {

/// SHA-256 of the bytes, computed without any library.
[[nodiscard]] Sha256Digest PortableSha256(std::string_view bytes) noexcept;

}  // namespace henna
