// Every build stamps saves with our own SHA-256: it must agree with OpenSSL's, byte for byte,
// both with the SHA instructions and without, or saves made on two machines would not match.
#include "engine/digest/PortableSha256.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace henna {
namespace {

Sha256Digest OpenSslSha256(const std::string& bytes) {
    Sha256Digest digest{};
    unsigned int length = 0;
    EXPECT_EQ(EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr),
              1);
    EXPECT_EQ(length, digest.size());
    return digest;
}

/// Bytes of every value in an irregular order, so no block repeats the one before.
std::string Pattern(std::size_t length) {
    std::string bytes(length, '\0');
    std::uint32_t state = 0x9e3779b9u;
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Both ways of mixing the blocks; on a processor without the SHA instructions the second is
// the first again.
class PortableSha256Test : public ::testing::TestWithParam<Sha256Blocks> {};

TEST_P(PortableSha256Test, AgreesWithOpenSslOnEveryTailLength) {
    // Every length over the first blocks: each way the padding can fall, in one block or two.
    for (std::size_t length = 0; length <= 300; ++length) {
        const std::string bytes = Pattern(length);
        ASSERT_EQ(HexDigits(PortableSha256(bytes, GetParam())), HexDigits(OpenSslSha256(bytes)))
            << "length " << length;
    }
}

TEST_P(PortableSha256Test, AgreesWithOpenSslUpToAMebibyte) {
    const std::vector<std::size_t> lengths = {
        511,   512,   513,   1000,   4095,   4096,    4097,    6300,    65535,
        65536, 65537, 99991, 262144, 524287, 1048511, 1048512, 1048575, 1048576,
    };
    const std::string all = Pattern(lengths.back());
    for (const std::size_t length : lengths) {
        const std::string bytes = all.substr(0, length);
        EXPECT_EQ(HexDigits(PortableSha256(bytes, GetParam())), HexDigits(OpenSslSha256(bytes)))
            << "length " << length;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, PortableSha256Test,
                         ::testing::Values(Sha256Blocks::Plain, Sha256Blocks::ShaExtensions),
                         [](const ::testing::TestParamInfo<Sha256Blocks>& info) {
                             return info.param == Sha256Blocks::Plain ? "Plain" : "ShaExtensions";
                         });

}  // namespace
}  // namespace henna
