/*
 * Splits one linear congruential sequence into interleaved lanes, so that a whole group of
 * consecutive draws comes out of each pass. Each fill seeds its lanes by single steps from the
 * caller's state, then moves every lane ahead by the lane count with the constants from jump. The
 * state handed back is that of the last draw stored, so a narrower fill or single draws can carry
 * on from there. A count below one group stores nothing and leaves the state as it was.
 */
#include "publish/Htesimd.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace HteSimd {

// Composes x * m + 1 with itself once per lane, modulo 2^32. With multiplier 3 and 2 lanes, c goes
// 1, 4 and a goes 3, 9: 9x + 4 equals 3(3x + 1) + 1.
Jump jump(quint32 multiplier, int lanes)
{
    Jump j;
    for (int k = 0; k < lanes; ++k) {
        j.c = j.c * multiplier + 1u;
        j.a *= multiplier;
    }
    return j;
}

// A draw with range 9 is floor(9X / 2^32) = floor(X / 2^29) plus the carry of
// (8X mod 2^32) + X: all in 32-bit lanes.

#if defined(__x86_64__) || defined(__i386__)

namespace {

__attribute__((target("avx2"))) inline __m256i avx2Draws(__m256i v, __m256i bias)
{
    const __m256i eight = _mm256_slli_epi32(v, 3);
    const __m256i sum = _mm256_add_epi32(eight, v);
    // The compare is signed, so flipping the top bit of both sides gives the unsigned order; the
    // sum wrapped exactly when it is below 8X. The mask is -1, hence the subtraction below adds
    // the carry. For X = 0x1FFFFFFF the shift gives 0 and the carry makes the draw 1.
    const __m256i carry = _mm256_cmpgt_epi32(_mm256_xor_si256(eight, bias), _mm256_xor_si256(sum, bias));
    return _mm256_sub_epi32(_mm256_srli_epi32(v, 29), carry);
}

} // namespace

bool haveAvx2()
{
    // The processor is asked once; later calls reuse the answer.
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

// Thirty-two interleaved streams in four vectors of eight.
__attribute__((target("avx2"))) qsizetype fillDraws32(quint32 &state, quint32 m, unsigned char *out,
                                                      qsizetype count)
{
    const Jump j = jump(m, 32);
    alignas(32) quint32 start[32];
    quint32 x0 = state;
    for (quint32 &x : start) {
        x0 = x0 * m + 1u;
        x = x0;
    }
    __m256i x[4];
    for (int v = 0; v < 4; ++v)
        x[v] = _mm256_load_si256(reinterpret_cast<const __m256i *>(start + 8 * v));
    const __m256i av = _mm256_set1_epi32(int(j.a)), cv = _mm256_set1_epi32(int(j.c));
    const __m256i bias = _mm256_set1_epi32(int(0x80000000u));
    // The AVX2 packs work inside each 128-bit half, which leaves the groups of four draws as 0-3,
    // 8-11, 16-19, 24-27, then 4-7 and so on; this order puts them back in sequence.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    qsizetype i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i lo = _mm256_packs_epi32(avx2Draws(x[0], bias), avx2Draws(x[1], bias));
        const __m256i hi = _mm256_packs_epi32(avx2Draws(x[2], bias), avx2Draws(x[3], bias));
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(lo, hi), order);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), bytes);
        // Must be read before the lanes advance, or the state would be 32 draws too far on.
        state = quint32(_mm256_extract_epi32(x[3], 7));
        for (__m256i &v : x)
            v = _mm256_add_epi32(_mm256_mullo_epi32(v, av), cv);
    }
    return i;
}

#else

bool haveAvx2() { return false; }
qsizetype fillDraws32(quint32 &, quint32, unsigned char *, qsizetype) { return 0; }

#endif

// Sixteen interleaved streams in four vectors of four.
qsizetype fillDraws16(quint32 &state, quint32 m, unsigned char *out, qsizetype count)
{
#if defined(__SSE2__)
    const Jump j = jump(m, 16);
    alignas(16) quint32 start[16];
    quint32 x0 = state;
    for (quint32 &x : start) {
        x0 = x0 * m + 1u;
        x = x0;
    }
    __m128i x[4];
    for (int v = 0; v < 4; ++v)
        x[v] = _mm_load_si128(reinterpret_cast<const __m128i *>(start + 4 * v));
    const __m128i av = _mm_set1_epi32(int(j.a)), cv = _mm_set1_epi32(int(j.c));
    const __m128i bias = _mm_set1_epi32(int(0x80000000u));
    // SSE2 lacks a 32-bit low multiply: the even and odd lanes are multiplied separately and the
    // low halves of the products interleaved again.
    auto mul = [&](__m128i v) {
        const __m128i even = _mm_mul_epu32(v, av);
        const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(v, 32), av);
        return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                  _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
    };
    auto draws = [&](__m128i v) {
        const __m128i eight = _mm_slli_epi32(v, 3);
        const __m128i sum = _mm_add_epi32(eight, v);
        const __m128i carry = _mm_cmplt_epi32(_mm_xor_si128(sum, bias), _mm_xor_si128(eight, bias));
        return _mm_sub_epi32(_mm_srli_epi32(v, 29), carry);
    };
    qsizetype i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i lo = _mm_packs_epi32(draws(x[0]), draws(x[1]));
        const __m128i hi = _mm_packs_epi32(draws(x[2]), draws(x[3]));
        // Draws are 0 to 8, so neither pack saturates, and 128-bit packs keep the order.
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(lo, hi));
        state = quint32(_mm_cvtsi128_si32(_mm_shuffle_epi32(x[3], _MM_SHUFFLE(3, 3, 3, 3))));
        for (__m128i &v : x)
            v = _mm_add_epi32(mul(v), cv);
    }
    return i;
#else
    Q_UNUSED(state);
    Q_UNUSED(m);
    Q_UNUSED(out);
    Q_UNUSED(count);
    return 0;
#endif
}

// Four interleaved streams in plain code, which the compiler keeps in registers.
qsizetype fillDraws4(quint32 &state, quint32 m, unsigned char *out, qsizetype count)
{
    const Jump j = jump(m, 4);
    quint32 x0 = state * m + 1u;
    quint32 x1 = x0 * m + 1u, x2 = x1 * m + 1u, x3 = x2 * m + 1u;
    // The product needs 64 bits, since 9X can pass 2^32.
    auto d = [](quint32 x) { return (unsigned char)((quint64(x) * 9u) >> 32); };
    qsizetype i = 0;
    for (; i + 4 <= count; i += 4) {
        out[i] = d(x0);
        out[i + 1] = d(x1);
        out[i + 2] = d(x2);
        out[i + 3] = d(x3);
        state = x3;
        x0 = x0 * j.a + j.c;
        x1 = x1 * j.a + j.c;
        x2 = x2 * j.a + j.c;
        x3 = x3 * j.a + j.c;
    }
    return i;
}

} // namespace HteSimd
