// Sha256: the SHA-256 digest used to stamp the save file.
//
// One interface whatever computes it: our own code (PortableSha256.h), or, built with the
// HENNA_DIGEST_WITH_OPENSSL option, the system's crypto library. Which one is chosen once, by the
// build; both give the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace henna {

/// The 32 bytes of a SHA-256 digest, in the order the standard writes them.
using Sha256Digest = std::array<std::uint8_t, 32>;

/// SHA-256 of the bytes.
[[nodiscard]] Sha256Digest Sha256(std::string_view bytes);

/// SHA-256 of the bytes as 64 lower-case hexadecimal digits, in byte order.
[[nodiscard]] std::string Sha256Hex(std::string_view bytes);

/// The digest as 64 lower-case hexadecimal digits, in byte order.
[[nodiscard]] std::string HexDigits(const Sha256Digest& digest);

}  // namespace henna
