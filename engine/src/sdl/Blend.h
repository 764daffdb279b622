#pragma once
// The per-pixel blends of the software blitter: a picture's texels over the target's pixels, in
// the ARGB layout of 8-bit channels with alpha in the top byte.
#include <cstdint>

namespace engine::sdl {

// dst blended towards src by a (0..256), two channels at a time in the 0x00ff00ff lanes; the
// target's alpha moves towards opaque.
inline uint32_t blend(uint32_t src, uint32_t dst, uint32_t a) {
    const uint32_t na = 256 - a;
    const uint32_t rb = (((src & 0xff00ff) * a + (dst & 0xff00ff) * na) >> 8) & 0xff00ff;
    const uint32_t ag = ((((src >> 8) & 0xff) | 0xff0000) * a + ((dst >> 8) & 0xff00ff) * na) & 0xff00ff00;
    return rb | ag;
}
inline uint32_t scale256(uint32_t alpha) { return alpha + (alpha >> 7); }
// `d` blended towards an opaque colour s by a (0..256), with na = 256 - a and the colour's share
// worked out once: rb = (s & 0xff00ff) * a, ag = (((s >> 8) & 0xff) | 0xff0000) * a. Each
// channel becomes (d * na + s * a) / 256, rounded down, the alpha towards opaque.
inline uint32_t fillPixel(uint32_t d, uint32_t na, uint32_t rb, uint32_t ag) {
    return ((((d & 0xff00ff) * na + rb) >> 8) & 0xff00ff) | ((((d >> 8) & 0xff00ff) * na + ag) & 0xff00ff00);
}
// p and q mixed, f/256 of q (f 0..256): each channel (p * (256 - f) + q * f) / 256, rounded down.
inline uint32_t mix(uint32_t p, uint32_t q, uint32_t f) {
    const uint32_t nf = 256 - f;
    const uint32_t rb = (((p & 0xff00ff) * nf + (q & 0xff00ff) * f) >> 8) & 0xff00ff;
    const uint32_t ag = (((p >> 8) & 0xff00ff) * nf + ((q >> 8) & 0xff00ff) * f) & 0xff00ff00;
    return rb | ag;
}
// Where a scaled copy's target pixel takes its source from: the two nearest source pixels and
// the second's share (0..256).
struct Tap {
    int at, next;
    uint32_t share;
};
// A texel over `dst`, at the copy's `alpha`.
inline uint32_t blendTexel(uint32_t s, uint32_t dst, uint32_t alpha) {
    const uint32_t sa = s >> 24;
    if (sa == 0) return dst;
    const uint32_t a = alpha == 255 ? scale256(sa) : scale256((sa * alpha + 127) / 255);
    return a == 256 ? s : blend(s, dst, a);
}

// How many texels the blends take at once.
enum class BlendWidth { One, Four, Eight };
// The widest the processor runs: eight with AVX2, four with SSE2 (every x86-64), else one.
BlendWidth widestBlend();
// `n` texels over `out`, at the copy's `alpha`: blendTexel, `width` at a time (no wider than
// widestBlend()), to the same pixels.
void blendTexels(const uint32_t* in, uint32_t* out, int n, uint32_t alpha, BlendWidth width);
// As above, as wide as the processor runs.
void blendTexels(const uint32_t* in, uint32_t* out, int n, uint32_t alpha);
// `n` pixels of `out` blended towards the opaque colour `src` (its alpha byte ignored) by a
// (0..256): fillPixel, `width` at a time (no wider than widestBlend()), to the same pixels. A dim
// over the whole stage is a million of them, several times in a frame under an overlay.
void fillTexels(uint32_t* out, int n, uint32_t src, uint32_t a, BlendWidth width);
// As above, as wide as the processor runs.
void fillTexels(uint32_t* out, int n, uint32_t src, uint32_t a);
// One row of a scaled copy, `n` target pixels filtered from the source rows `above` and `below`:
// pixel x is mix(mix(above[at], above[next], share), mix(below[at], below[next], share), rowShare)
// with columns[x]'s at, next and share; `width` at a time (no wider than widestBlend()), to the
// same pixels.
void filterRow(const uint32_t* above, const uint32_t* below, const Tap* columns, uint32_t rowShare, uint32_t* out,
               int n, BlendWidth width);
// As above, as wide as the processor runs.
void filterRow(const uint32_t* above, const uint32_t* below, const Tap* columns, uint32_t rowShare, uint32_t* out,
               int n);

}  // namespace engine::sdl
