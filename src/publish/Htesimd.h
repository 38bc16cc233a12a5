// The scrambler's vector code, in one place: the generator's draws made in interleaved streams
// (32 lanes on AVX2, 16 on SSE2, 4 in plain code), and the test and scramble of a run of 32 page
// bytes. Every path gives exactly what the one-by-one code of Htefile gives; the tests run each
// of them on its own.
#pragma once

#include <QtGlobal>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace HteSimd {

// A stream that jumps `lanes` states at a time: X(k + lanes) = a X(k) + c.
struct Jump {
    quint32 a = 1u, c = 0u;
};
Jump jump(quint32 multiplier, int lanes);

// Each fill makes draws with range 9 from the generator state `state` (multiplier m) into out,
// as many whole groups of its lanes as fit into count, leaves the state of the last draw made in
// `state` and gives the number made.
bool haveAvx2();
qsizetype fillDraws32(quint32 &state, quint32 m, unsigned char *out, qsizetype count); // AVX2 only
qsizetype fillDraws16(quint32 &state, quint32 m, unsigned char *out, qsizetype count); // SSE2; 0 without
qsizetype fillDraws4(quint32 &state, quint32 m, unsigned char *out, qsizetype count);

// The scrambler's runs.
constexpr qsizetype runLength = 32;

#if defined(__SSE2__)
// True when the 32 bytes hold no CR and no LF.
inline bool runWithoutLineEnds(const unsigned char *in)
{
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 16));
    const __m128i ends = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, cr), _mm_cmpeq_epi8(a, lf)),
                                      _mm_or_si128(_mm_cmpeq_epi8(b, cr), _mm_cmpeq_epi8(b, lf)));
    return _mm_movemask_epi8(ends) == 0;
}

// A sum past 255 leaves 0 to 7 in the byte, below 27 like every result that will not read
// back: such a run goes byte by byte, so a written run never holds a wrapped byte.
inline __m128i scramble16(__m128i b, __m128i r, __m128i &low)
{
    const __m128i v = _mm_add_epi8(b, r);
    low = _mm_or_si128(low, _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(26)), v));
    return v;
}

// Writes the 32 bytes raised by their draws and gives true, unless one of them would come out
// below 27 (then nothing is written and the caller goes byte by byte).
inline bool scrambleRun(const unsigned char *in, const unsigned char *d, unsigned char *w)
{
    __m128i low = _mm_setzero_si128();
    const __m128i a = scramble16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i *>(d)), low);
    const __m128i b = scramble16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 16)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + 16)), low);
    if (_mm_movemask_epi8(low) != 0)
        return false;
    _mm_storeu_si128(reinterpret_cast<__m128i *>(w), a);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(w + 16), b);
    return true;
}
#else
inline bool runWithoutLineEnds(const unsigned char *in)
{
    unsigned char ends = 0;
    for (qsizetype k = 0; k < runLength; ++k)
        ends |= (in[k] == '\r') | (in[k] == '\n');
    return !ends;
}

inline bool scrambleRun(const unsigned char *in, const unsigned char *d, unsigned char *w)
{
    unsigned char low = 0; // as above: a wrapped sum is below 27 too
    unsigned char v[runLength];
    for (qsizetype k = 0; k < runLength; ++k) {
        v[k] = (unsigned char)(in[k] + d[k]);
        low |= v[k] < 27;
    }
    if (low)
        return false;
    for (qsizetype k = 0; k < runLength; ++k)
        w[k] = v[k];
    return true;
}
#endif

} // namespace HteSimd
