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
// blendTexel four texels at a time; gives how many it did (a multiple of four).
int blendFour(const uint32_t* in, uint32_t* out, int n, uint32_t alpha) {
    int i = 0;
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i fade = _mm_set1_epi32(static_cast<int>(alpha)), half = _mm_set1_epi32(127);
    const __m128i full = _mm_set1_epi16(256), by255 = _mm_set1_epi16(static_cast<short>(0x8081));
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        __m128i sa = _mm_srli_epi32(src, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) continue;  // all four clear
        // (sa * alpha + 127) / 255, in the low halves of the lanes; x / 255 = (x * 0x8081) >> 23.
        if (alpha != 255)
            sa = _mm_srli_epi16(_mm_mulhi_epu16(_mm_add_epi32(_mm_mullo_epi16(sa, fade), half), by255), 7);
        const __m128i a = _mm_add_epi32(sa, _mm_srli_epi32(sa, 7));  // 0..256
        // Each pixel's share spread over its four 16-bit channels, and the target's.
        const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        const __m128i aLo = _mm_unpacklo_epi32(a2, a2), aHi = _mm_unpackhi_epi32(a2, a2);
        const __m128i s = _mm_or_si128(src, opaque), d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        auto mixHalf = [&](__m128i sh, __m128i dh, __m128i ah) {
            return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(sh, ah), _mm_mullo_epi16(dh, _mm_sub_epi16(full, ah))),
                                  8);
        };
        const __m128i lo = mixHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), aLo);
        const __m128i hi = mixHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), aHi);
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
#endif

#ifdef ZORVIK_BLEND_AVX2
// Channels of the texels `sh` over the target's `dh`, each by its share `ah` (0..256) of `full`.
__attribute__((target("avx2"))) inline __m256i mixEight(__m256i sh, __m256i dh, __m256i ah, __m256i full) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(sh, ah), _mm256_mullo_epi16(dh, _mm256_sub_epi16(full, ah))), 8);
}
// blendFour's arithmetic on eight texels at once (each 128-bit half of the registers holds four,
// worked exactly as blendFour works them); runs of eight solid texels at full alpha are copied.
__attribute__((target("avx2"))) int blendEight(const uint32_t* in, uint32_t* out, int n, uint32_t alpha) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i solid = _mm256_set1_epi32(255);
    const __m256i fade = _mm256_set1_epi32(static_cast<int>(alpha)), half = _mm256_set1_epi32(127);
    const __m256i full = _mm256_set1_epi16(256), by255 = _mm256_set1_epi16(static_cast<short>(0x8081));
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
        const __m256i a2 = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        const __m256i aLo = _mm256_unpacklo_epi32(a2, a2), aHi = _mm256_unpackhi_epi32(a2, a2);
        const __m256i s = _mm256_or_si256(src, opaque);
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        const __m256i lo = mixEight(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), aLo, full);
        const __m256i hi = mixEight(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), aHi, full);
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
#endif

// Where the processor has no wide loops, they do none of the pixels (widestBlend() never asks).
#ifndef __SSE2__
int blendFour(const uint32_t*, uint32_t*, int, uint32_t) { return 0; }
int fillFour(uint32_t*, int, uint32_t, uint32_t) { return 0; }
#endif
#ifndef ZORVIK_BLEND_AVX2
int blendEight(const uint32_t*, uint32_t*, int, uint32_t) { return 0; }
int fillEight(uint32_t*, int, uint32_t, uint32_t) { return 0; }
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
// `n` pixels, as wide as `width` allows: `eight` and then `four` each take what they can from the
// pixel they are given and say how many they did; `one` does the rest one at a time.
template <class Eight, class Four, class One>
void inWidths(int n, BlendWidth width, Eight eight, Four four, One one) {
    width = std::min(width, widestBlend());
    int i = 0;
    if (width == BlendWidth::Eight) i = eight(0);
    if (width >= BlendWidth::Four) i += four(i);
    for (; i < n; ++i) one(i);
}
}  // namespace

void blendTexels(const uint32_t* in, uint32_t* out, int n, uint32_t alpha, BlendWidth width) {
    inWidths(
        n, width, [&](int) { return blendEight(in, out, n, alpha); },
        [&](int i) { return blendFour(in + i, out + i, n - i, alpha); },
        [&](int i) { out[i] = blendTexel(in[i], out[i], alpha); });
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
    inWidths(
        n, width, [&](int) { return fillEight(out, n, src, a); },
        [&](int i) { return fillFour(out + i, n - i, src, a); },
        [&](int i) { out[i] = fillPixel(out[i], na, rb, ag); });
}

void fillTexels(uint32_t* out, int n, uint32_t src, uint32_t a) { fillTexels(out, n, src, a, widestBlend()); }

}  // namespace engine::sdl
