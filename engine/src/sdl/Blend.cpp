#include "Blend.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
// AVX2 is not in the baseline the program is built for: that loop is built for it on its own and
// taken only where the processor says it has it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZORVIK_BLEND_AVX2 1
#include <immintrin.h>
#endif

namespace engine::sdl {

namespace {
#ifdef __SSE2__
// mix() on 16-bit channels: (p * (256 - f) + q * f) >> 8, at most 255 * 256 before the shift.
inline __m128i mixFour(__m128i p, __m128i q, __m128i f) {
    const __m128i full = _mm_set1_epi16(256);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, _mm_sub_epi16(full, f)), _mm_mullo_epi16(q, f)), 8);
}
// Each pixel's share (0..256, one per 32-bit lane) spread over its four 16-bit channels, for the
// low and the high two pixels of the group.
inline void spreadFour(__m128i share, __m128i& lo, __m128i& hi) {
    const __m128i s2 = _mm_or_si128(share, _mm_slli_epi32(share, 16));
    lo = _mm_unpacklo_epi32(s2, s2);
    hi = _mm_unpackhi_epi32(s2, s2);
}
// blendTexel four texels at a time; gives how many it did (a multiple of four).
int blendFour(const uint32_t* in, uint32_t* out, int n, uint32_t alpha) {
    int i = 0;
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i fade = _mm_set1_epi32(static_cast<int>(alpha)), half = _mm_set1_epi32(127);
    const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        __m128i sa = _mm_srli_epi32(src, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) continue;  // all four clear
        // (sa * alpha + 127) / 255, in the low halves of the lanes; x / 255 = (x * 0x8081) >> 23.
        if (alpha != 255)
            sa = _mm_srli_epi16(_mm_mulhi_epu16(_mm_add_epi32(_mm_mullo_epi16(sa, fade), half), by255), 7);
        const __m128i a = _mm_add_epi32(sa, _mm_srli_epi32(sa, 7));  // 0..256
        __m128i aLo, aHi;
        spreadFour(a, aLo, aHi);
        const __m128i s = _mm_or_si128(src, opaque), d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i lo = mixFour(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), aLo);
        const __m128i hi = mixFour(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), aHi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}

// fillPixel four pixels at a time, each channel in a 16-bit lane (d * na + s * a is at most
// 255 * 256, so it never leaves the lane); gives how many it did (a multiple of four).
int fillFour(uint32_t* out, int n, uint32_t src, uint32_t a) {
    const __m128i zero = _mm_setzero_si128(), na = _mm_set1_epi16(static_cast<short>(256 - a));
    const __m128i share = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src | 0xff000000u)), zero),
                                          _mm_set1_epi16(static_cast<short>(a)));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), na), share), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), na), share), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}

// filterRow four pixels at a time (the texels taken one by one, the mixing four at once); gives
// how many it did (a multiple of four).
int filterFour(const uint32_t* above, const uint32_t* below, const Tap* col, uint32_t rowShare, uint32_t* out, int n) {
    const __m128i zero = _mm_setzero_si128(), ty = _mm_set1_epi16(static_cast<short>(rowShare));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const Tap* c = col + i;
        auto take = [&](const uint32_t* row, auto pick) {
            return _mm_setr_epi32(static_cast<int>(row[pick(c[0])]), static_cast<int>(row[pick(c[1])]),
                                  static_cast<int>(row[pick(c[2])]), static_cast<int>(row[pick(c[3])]));
        };
        auto at = [](const Tap& t) { return t.at; };
        auto next = [](const Tap& t) { return t.next; };
        const __m128i a0 = take(above, at), a1 = take(above, next), b0 = take(below, at), b1 = take(below, next);
        __m128i sLo, sHi;
        spreadFour(_mm_setr_epi32(static_cast<int>(c[0].share), static_cast<int>(c[1].share),
                                  static_cast<int>(c[2].share), static_cast<int>(c[3].share)),
                   sLo, sHi);
        auto half = [&](auto unpack, __m128i s) {
            const __m128i top = mixFour(unpack(a0, zero), unpack(a1, zero), s);
            const __m128i bottom = mixFour(unpack(b0, zero), unpack(b1, zero), s);
            return mixFour(top, bottom, ty);
        };
        const __m128i lo = half([](__m128i x, __m128i z) { return _mm_unpacklo_epi8(x, z); }, sLo);
        const __m128i hi = half([](__m128i x, __m128i z) { return _mm_unpackhi_epi8(x, z); }, sHi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}
#endif

#ifdef ZORVIK_BLEND_AVX2
// mixFour on sixteen channels at once.
__attribute__((target("avx2"))) inline __m256i mixEight(__m256i p, __m256i q, __m256i f) {
    const __m256i full = _mm256_set1_epi16(256);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(p, _mm256_sub_epi16(full, f)), _mm256_mullo_epi16(q, f)), 8);
}
// spreadFour on eight pixels (four in each 128-bit half).
__attribute__((target("avx2"))) inline void spreadEight(__m256i share, __m256i& lo, __m256i& hi) {
    const __m256i s2 = _mm256_or_si256(share, _mm256_slli_epi32(share, 16));
    lo = _mm256_unpacklo_epi32(s2, s2);
    hi = _mm256_unpackhi_epi32(s2, s2);
}
// blendFour's arithmetic on eight texels at once (each 128-bit half of the registers holds four,
// worked exactly as blendFour works them); runs of eight solid texels at full alpha are copied.
__attribute__((target("avx2"))) int blendEight(const uint32_t* in, uint32_t* out, int n, uint32_t alpha) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i solid = _mm256_set1_epi32(255);
    const __m256i fade = _mm256_set1_epi32(static_cast<int>(alpha)), half = _mm256_set1_epi32(127);
    const __m256i by255 = _mm256_set1_epi16(static_cast<short>(0x8081));
    for (; i + 8 <= n; i += 8) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        __m256i sa = _mm256_srli_epi32(src, 24);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, zero)) == -1) continue;  // all eight clear
        if (alpha == 255 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, solid)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), src);  // all eight cover the target
            continue;
        }
        if (alpha != 255)
            sa = _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_add_epi32(_mm256_mullo_epi16(sa, fade), half), by255), 7);
        const __m256i a = _mm256_add_epi32(sa, _mm256_srli_epi32(sa, 7));
        __m256i aLo, aHi;
        spreadEight(a, aLo, aHi);
        const __m256i s = _mm256_or_si256(src, opaque);
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        const __m256i lo = mixEight(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(s, zero), aLo);
        const __m256i hi = mixEight(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(s, zero), aHi);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// fillFour's arithmetic on eight pixels at once.
__attribute__((target("avx2"))) int fillEight(uint32_t* out, int n, uint32_t src, uint32_t a) {
    const __m256i zero = _mm256_setzero_si256(), na = _mm256_set1_epi16(static_cast<short>(256 - a));
    const __m256i share =
        _mm256_mullo_epi16(_mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(src | 0xff000000u)), zero),
                           _mm256_set1_epi16(static_cast<short>(a)));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        const __m256i lo =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), na), share), 8);
        const __m256i hi =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), na), share), 8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// filterFour's arithmetic on eight pixels at once.
__attribute__((target("avx2"))) int filterEight(const uint32_t* above, const uint32_t* below, const Tap* col,
                                                uint32_t rowShare, uint32_t* out, int n) {
    const __m256i zero = _mm256_setzero_si256(), ty = _mm256_set1_epi16(static_cast<short>(rowShare));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const Tap* c = col + i;
        alignas(32) uint32_t t[4][8], sh[8];
        for (int k = 0; k < 8; ++k) {
            t[0][k] = above[c[k].at];
            t[1][k] = above[c[k].next];
            t[2][k] = below[c[k].at];
            t[3][k] = below[c[k].next];
            sh[k] = c[k].share;
        }
        // (No lambda here: it would not be built for AVX2.)
        const __m256i* v = reinterpret_cast<const __m256i*>(t);
        const __m256i a0 = _mm256_load_si256(v), a1 = _mm256_load_si256(v + 1), b0 = _mm256_load_si256(v + 2),
                      b1 = _mm256_load_si256(v + 3), s = _mm256_load_si256(reinterpret_cast<const __m256i*>(sh));
        __m256i sLo, sHi;
        spreadEight(s, sLo, sHi);
        const __m256i lo = mixEight(mixEight(_mm256_unpacklo_epi8(a0, zero), _mm256_unpacklo_epi8(a1, zero), sLo),
                                    mixEight(_mm256_unpacklo_epi8(b0, zero), _mm256_unpacklo_epi8(b1, zero), sLo), ty);
        const __m256i hi = mixEight(mixEight(_mm256_unpackhi_epi8(a0, zero), _mm256_unpackhi_epi8(a1, zero), sHi),
                                    mixEight(_mm256_unpackhi_epi8(b0, zero), _mm256_unpackhi_epi8(b1, zero), sHi), ty);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}
#endif

// Where the processor has no wide loops, they do none of the pixels (widestBlend() never asks).
#ifndef __SSE2__
int blendFour(const uint32_t*, uint32_t*, int, uint32_t) { return 0; }
int fillFour(uint32_t*, int, uint32_t, uint32_t) { return 0; }
int filterFour(const uint32_t*, const uint32_t*, const Tap*, uint32_t, uint32_t*, int) { return 0; }
#endif
#ifndef ZORVIK_BLEND_AVX2
int blendEight(const uint32_t*, uint32_t*, int, uint32_t) { return 0; }
int fillEight(uint32_t*, int, uint32_t, uint32_t) { return 0; }
int filterEight(const uint32_t*, const uint32_t*, const Tap*, uint32_t, uint32_t*, int) { return 0; }
#endif

BlendWidth detectWidest() {
#ifdef ZORVIK_BLEND_AVX2
    if (__builtin_cpu_supports("avx2")) return BlendWidth::Eight;
#endif
#ifdef __SSE2__
    return BlendWidth::Four;
#else
    return BlendWidth::One;
#endif
}
}  // namespace

BlendWidth widestBlend() {
    static const BlendWidth widest = detectWidest();
    return widest;
}

namespace {
// The wide loops `width` allows (no wider than the processor runs): `eight`, then `four` from the
// pixel it is given, each doing what it can; gives how many pixels they did, the caller doing the
// rest one at a time.
template <class Eight, class Four>
inline int wideLoops(BlendWidth width, Eight eight, Four four) {
    width = std::min(width, widestBlend());
    int i = 0;
    if (width == BlendWidth::Eight) i = eight();
    if (width >= BlendWidth::Four) i += four(i);
    return i;
}
}  // namespace

void blendTexels(const uint32_t* in, uint32_t* out, int n, uint32_t alpha, BlendWidth width) {
    int i = wideLoops(
        width, [&] { return blendEight(in, out, n, alpha); },
        [&](int from) { return blendFour(in + from, out + from, n - from, alpha); });
    for (; i < n; ++i) out[i] = blendTexel(in[i], out[i], alpha);
}

void blendTexels(const uint32_t* in, uint32_t* out, int n, uint32_t alpha) {
    blendTexels(in, out, n, alpha, widestBlend());
}

void fillTexels(uint32_t* out, int n, uint32_t src, uint32_t a, BlendWidth width) {
    if (a >= 256) {
        std::fill(out, out + n, src | 0xff000000u);
        return;
    }
    const uint32_t na = 256 - a, rb = (src & 0xff00ff) * a, ag = (((src >> 8) & 0xff) | 0xff0000) * a;
    int i = wideLoops(
        width, [&] { return fillEight(out, n, src, a); },
        [&](int from) { return fillFour(out + from, n - from, src, a); });
    for (; i < n; ++i) out[i] = fillPixel(out[i], na, rb, ag);
}

void fillTexels(uint32_t* out, int n, uint32_t src, uint32_t a) { fillTexels(out, n, src, a, widestBlend()); }

void filterRow(const uint32_t* above, const uint32_t* below, const Tap* columns, uint32_t rowShare, uint32_t* out,
               int n, BlendWidth width) {
    int i = wideLoops(
        width, [&] { return filterEight(above, below, columns, rowShare, out, n); },
        [&](int from) { return filterFour(above, below, columns + from, rowShare, out + from, n - from); });
    for (; i < n; ++i) {
        const Tap& t = columns[i];
        out[i] = mix(mix(above[t.at], above[t.next], t.share), mix(below[t.at], below[t.next], t.share), rowShare);
    }
}

void filterRow(const uint32_t* above, const uint32_t* below, const Tap* columns, uint32_t rowShare, uint32_t* out,
               int n) {
    filterRow(above, below, columns, rowShare, out, n, widestBlend());
}

}  // namespace engine::sdl
