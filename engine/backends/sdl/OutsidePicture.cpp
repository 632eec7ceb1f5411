/*
 * Reads the first bytes of a file and refuses it unless they form a PNG header with both sides
 * within the limit. The reason comes back as text, and nullopt means the file may be read; no
 * pixels are decoded here.
 */
#include "engine/backends/sdl/OutsidePicture.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace henna::sdl {
namespace {

// A PNG opens with its signature, then the IHDR chunk: length, "IHDR", width, height (big
// endian, 32 bits each).
constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// 8 bytes of signature, 4 of length, 4 of "IHDR", then 4 each for width and height.
constexpr std::size_t kHeaderBytes = 24;

uint32_t BigEndian(const unsigned char* p) {
    // Bytes 00 00 04 38 give 4 * 256 + 56 = 1080. Widening first keeps a high top byte out of an
    // int's sign bit.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::optional<std::string> WhyOutsidePictureIsNotRead(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "it cannot be opened";
    std::array<unsigned char, kHeaderBytes> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    if (static_cast<std::size_t>(in.gcount()) < head.size() ||
        std::memcmp(head.data(), kSignature.data(), kSignature.size()) != 0 ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return "it is not a PNG picture";
    const uint32_t width = BigEndian(head.data() + 16), height = BigEndian(head.data() + 20);
    constexpr auto kMax = static_cast<uint32_t>(kMaxOutsidePictureSide);
    // A side of exactly 4096 passes and 4097 is refused; the unsigned comparison keeps huge values
    // from turning negative.
    if (width > kMax || height > kMax)
        return "it is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, more than the " + std::to_string(kMaxOutsidePictureSide) +
               " a side the game shows";
    return std::nullopt;
}

}  // namespace henna::sdl
