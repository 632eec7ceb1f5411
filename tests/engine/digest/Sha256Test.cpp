#include "engine/digest/Sha256.h"

#include <gtest/gtest.h>

#include "engine/digest/PortableSha256.h"

#include <string>

namespace henna {
namespace {

struct DigestCase {
    std::string input;
    const char* expected;
};

TEST(Sha256, MatchesPublishedVectors) {
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // The build's digest and our own portable one, whichever the build uses.
    for (const auto& c : cases) {
        EXPECT_EQ(Sha256Hex(c.input), c.expected) << "input length " << c.input.size();
        EXPECT_EQ(HexDigits(PortableSha256(c.input)), c.expected)
            << "portable, input length " << c.input.size();
    }
}

TEST(Sha256, HashesEmbeddedZeroBytesAndUtf8) {
    // The digest covers every byte, including zeros a C string would stop at.
    const std::string withZero("a\0b", 3);
    EXPECT_NE(Sha256Hex(withZero), Sha256Hex("a"));
    const std::string hex = Sha256Hex("H\xC3\xA9nna");
    EXPECT_EQ(hex.size(), 64u);
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
}  // namespace henna
