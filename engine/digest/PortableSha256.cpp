#include "engine/digest/PortableSha256.h"

#include <cstddef>
#include <cstdint>

// The x86 SHA extensions, where the compiler can target them; the processor is asked at run
// time. Elsewhere (the browser) only the plain rounds are built.
#if defined(__x86_64__) && defined(__GNUC__)
#define HENNA_SHA_EXTENSIONS 1
#include <cpuid.h>
#include <immintrin.h>
#else
#define HENNA_SHA_EXTENSIONS 0
#endif

namespace henna {
namespace {

// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::uint32_t RotateRight(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

/// Mixes one 64-byte block into the state.
void Compress(std::uint32_t state[8], const unsigned char* block) {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 =
            RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        const std::uint32_t choose = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choose + kRound[i] + w[i];
        const std::uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

/// Mixes whole 64-byte blocks into the state, one at a time.
void CompressPlain(std::uint32_t state[8], const unsigned char* blocks, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        Compress(state, blocks + 64 * i);
}

#if HENNA_SHA_EXTENSIONS
/// The same with the processor's SHA-256 instructions: two rounds an instruction, and the
/// message schedule in four more. The state is kept as the instructions want it, the words
/// A, B, E, F in one register and C, D, G, H in the other.
__attribute__((target("sha,sse4.1"))) void CompressWithShaExtensions(std::uint32_t state[8],
                                                                     const unsigned char* blocks,
                                                                     std::size_t count) {
    // Each 32-bit word of the message is big-endian.
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    __m128i abcd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state));
    __m128i efgh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4));
    abcd = _mm_shuffle_epi32(abcd, 0xb1);              // B A D C, lowest first
    efgh = _mm_shuffle_epi32(efgh, 0x1b);              // H G F E
    __m128i abef = _mm_alignr_epi8(abcd, efgh, 8);     // F E B A
    __m128i cdgh = _mm_blend_epi16(efgh, abcd, 0xf0);  // H G D C
    for (std::size_t block = 0; block < count; ++block) {
        const unsigned char* data = blocks + 64 * block;
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        __m128i w[4];  // the last sixteen words of the schedule, four to a register
        for (int group = 0; group < 16; ++group) {
            __m128i& words = w[group % 4];
            if (group < 4) {
                words = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * group)),
                    byteOrder);
            } else {
                // w[t-16] + s0(w[t-15]) + w[t-7], then + s1(w[t-2]).
                const __m128i& before1 = w[(group + 3) % 4];
                const __m128i& before2 = w[(group + 2) % 4];
                words = _mm_sha256msg1_epu32(words, w[(group + 1) % 4]);
                words = _mm_add_epi32(words, _mm_alignr_epi8(before1, before2, 4));
                words = _mm_sha256msg2_epu32(words, before1);
            }
            __m128i sums = _mm_add_epi32(
                words, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kRound + 4 * group)));
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, sums);
            sums = _mm_shuffle_epi32(sums, 0x0e);
            // Two rounds each: the first makes the new A, B, E, F, and the old ones are the
            // new C, D, G, H, which the second takes from where they are.
            abef = _mm_sha256rnds2_epu32(abef, cdgh, sums);
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1b);  // A B E F
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xb1);  // G H C D
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, dchg, 0xf0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}
#endif

using Compressor = void (*)(std::uint32_t state[8], const unsigned char* blocks, std::size_t count);

Compressor CompressorFor(Sha256Blocks blocks) {
#if HENNA_SHA_EXTENSIONS
    if (blocks == Sha256Blocks::ShaExtensions && HasShaExtensions())
        return CompressWithShaExtensions;
#else
    (void)blocks;
#endif
    return CompressPlain;
}

Sha256Digest Digest(std::string_view bytes, Compressor compress) noexcept {
    // The first 32 bits of the fractional parts of the square roots of the first 8 primes.
    std::uint32_t state[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 64 * 64;
    compress(state, data, whole / 64);

    // The tail, a 1 bit, zeros, and the length in bits as 64 bits big-endian: one or two
    // blocks. The length is counted in 64 bits even where size_t has 32.
    unsigned char tail[128] = {};
    const std::size_t left = bytes.size() - whole;
    for (std::size_t i = 0; i < left; ++i)
        tail[i] = data[whole + i];
    tail[left] = 0x80;
    const std::size_t tailSize = left < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    compress(state, tail, tailSize / 64);

    Sha256Digest digest{};
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 4; ++j)
            digest[4 * i + j] = static_cast<std::uint8_t>(state[i] >> (24 - 8 * j));
    }
    return digest;
}

}  // namespace

bool HasShaExtensions() noexcept {
#if HENNA_SHA_EXTENSIONS
    // Asked of the processor directly: not every compiler's __builtin_cpu_supports knows "sha".
    static const bool has = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1)) return false;
        if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
        return (b & bit_SHA) != 0;
    }();
    return has;
#else
    return false;
#endif
}

Sha256Digest PortableSha256(std::string_view bytes) noexcept {
    static const Compressor best = CompressorFor(Sha256Blocks::ShaExtensions);
    return Digest(bytes, best);
}

Sha256Digest PortableSha256(std::string_view bytes, Sha256Blocks blocks) noexcept {
    return Digest(bytes, CompressorFor(blocks));
}

}  // namespace henna
