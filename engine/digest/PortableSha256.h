// PortableSha256: SHA-256 without a crypto library, the digest every build stamps saves with.
//
// Written from the published algorithm (FIPS 180-4), with the x86 SHA instructions for the
// blocks where the processor has them: the game then needs no crypto library, whose loading
// and start-up were a good part of the program's start. The tests hold both ways of mixing
// the blocks to OpenSSL's answers for many lengths.
#pragma once

#include <string_view>

#include "engine/digest/Sha256.h"

namespace henna {

/// How the 64-byte blocks are mixed in: the same digest either way.
enum class Sha256Blocks {
    Plain,          ///< the published rounds in plain C++
    ShaExtensions,  ///< the x86 SHA instructions, where the processor has them (else Plain)
};

/// True where this processor has the x86 SHA extensions and this build can use them.
[[nodiscard]] bool HasShaExtensions() noexcept;

/// SHA-256 of the bytes, computed without any library, the quickest way this processor has.
[[nodiscard]] Sha256Digest PortableSha256(std::string_view bytes) noexcept;
/// The same, mixing the blocks the way given (tests and benchmarks hold both ways alike).
[[nodiscard]] Sha256Digest PortableSha256(std::string_view bytes, Sha256Blocks blocks) noexcept;

}  // namespace henna
