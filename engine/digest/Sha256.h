// Sha256: the SHA-256 digest used to stamp the save file.
#pragma once

#include <string>
#include <string_view>

namespace henna {

/// SHA-256 of the bytes as 64 lower-case hexadecimal digits, in byte order.
[[nodiscard]] std::string Sha256Hex(std::string_view bytes);

}  // namespace henna
