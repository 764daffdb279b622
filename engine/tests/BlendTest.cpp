// The blitter blends texels several at a time where the processor can: every width must give the
// pixels that blending one texel at a time gives, exactly, for clear, solid and soft texels at any
// fade, over runs of any length and at any offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "sdl/Blend.h"

using engine::sdl::BlendWidth;

namespace {

// Texels in runs of one kind (clear, solid, soft, mixed) so that the wide loops meet groups that
// are all clear or all solid as well as groups of every kind together.
std::vector<uint32_t> texels(std::mt19937& rng, int n) {
    std::vector<uint32_t> out;
    std::uniform_int_distribution<uint32_t> any(0, 0xffffffffu), kind(0, 3), run(1, 12);
    while (static_cast<int>(out.size()) < n) {
        const uint32_t k = kind(rng);
        for (uint32_t i = run(rng); i > 0 && static_cast<int>(out.size()) < n; --i) {
            const uint32_t rgb = any(rng) & 0xffffff;
            const uint32_t a = k == 0 ? 0 : k == 1 ? 255 : k == 2 ? 1 + any(rng) % 254 : any(rng) >> 24;
            out.push_back(a << 24 | rgb);
        }
    }
    return out;
}

struct Width {
    const char* name;
    BlendWidth width;
};
void PrintTo(const Width& w, std::ostream* os) { *os << w.name; }

class BlendTest : public ::testing::TestWithParam<Width> {};

TEST_P(BlendTest, BlendsAsOneTexelAtATime) {
    if (GetParam().width > engine::sdl::widestBlend()) GTEST_SKIP() << "this processor does not blend so wide";
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> any(0, 0xffffffffu);
    for (const uint32_t alpha : {255u, 254u, 128u, 1u}) {
        for (int n = 0; n <= 40; ++n) {
            for (int offset = 0; offset < 3; ++offset) {
                const std::vector<uint32_t> in = texels(rng, n + offset);
                std::vector<uint32_t> target(static_cast<size_t>(n + offset));
                for (auto& p : target) p = any(rng) | (any(rng) % 2 ? 0xff000000u : 0);  // opaque or not
                std::vector<uint32_t> one = target, wide = target;
                engine::sdl::blendTexels(in.data() + offset, one.data() + offset, n, alpha, BlendWidth::One);
                engine::sdl::blendTexels(in.data() + offset, wide.data() + offset, n, alpha, GetParam().width);
                ASSERT_EQ(one, wide) << n << " texels at offset " << offset << ", alpha " << alpha;
            }
        }
    }
}

// A fill (a dim over the stage, a panel's colour at a fade) over any target, opaque or not.
TEST_P(BlendTest, FillsAsOnePixelAtATime) {
    if (GetParam().width > engine::sdl::widestBlend()) GTEST_SKIP() << "this processor does not blend so wide";
    std::mt19937 rng(11);
    std::uniform_int_distribution<uint32_t> any(0, 0xffffffffu);
    for (const uint32_t colour : {0x000000u, 0xffffffu, 0x7f3a01u, any(rng) & 0xffffff}) {
        for (const uint32_t a : {0u, 1u, 77u, 128u, 255u}) {
            for (int n = 0; n <= 40; ++n) {
                std::vector<uint32_t> target(static_cast<size_t>(n) + 1);
                for (auto& p : target) p = any(rng);
                std::vector<uint32_t> one = target, wide = target;
                engine::sdl::fillTexels(one.data() + 1, n, colour, a, BlendWidth::One);
                engine::sdl::fillTexels(wide.data() + 1, n, colour, a, GetParam().width);
                ASSERT_EQ(one, wide) << n << " pixels, colour " << colour << ", a " << a;
            }
        }
    }
    // Black at a half over opaque white is an opaque half grey.
    uint32_t p = 0xffffffffu;
    engine::sdl::fillTexels(&p, 1, 0x000000, 128, GetParam().width);
    EXPECT_EQ(p, 0xff7f7f7fu);
}

// A row of a scaled copy, its texels taken from anywhere in two source rows at any share.
TEST_P(BlendTest, FiltersAsOnePixelAtATime) {
    if (GetParam().width > engine::sdl::widestBlend()) GTEST_SKIP() << "this processor does not blend so wide";
    std::mt19937 rng(13);
    std::uniform_int_distribution<uint32_t> any(0, 0xffffffffu), share(0, 256);
    constexpr int SOURCE = 50;
    for (int n = 0; n <= 40; ++n) {
        const std::vector<uint32_t> above = texels(rng, SOURCE), below = texels(rng, SOURCE);
        std::vector<engine::sdl::Tap> columns(static_cast<size_t>(n));
        for (auto& t : columns) {
            t.at = static_cast<int>(any(rng) % SOURCE);
            t.next = std::min(t.at + 1, SOURCE - 1);
            t.share = share(rng);
        }
        for (const uint32_t rowShare : {0u, 1u, 128u, 255u, 256u}) {
            std::vector<uint32_t> one(static_cast<size_t>(n)), wide(static_cast<size_t>(n));
            engine::sdl::filterRow(above.data(), below.data(), columns.data(), rowShare, one.data(), n,
                                   BlendWidth::One);
            engine::sdl::filterRow(above.data(), below.data(), columns.data(), rowShare, wide.data(), n,
                                   GetParam().width);
            ASSERT_EQ(one, wide) << n << " pixels, row share " << rowShare;
        }
    }
    // Halfway between black and white both ways is a half grey, alpha and all.
    const uint32_t top[2] = {0x00000000u, 0xffffffffu}, bottom[2] = {0xffffffffu, 0x00000000u};
    const engine::sdl::Tap half{0, 1, 128};
    uint32_t p = 0;
    engine::sdl::filterRow(top, bottom, &half, 128, &p, 1, GetParam().width);
    EXPECT_EQ(p, 0x7f7f7f7fu);
}

INSTANTIATE_TEST_SUITE_P(Widths, BlendTest,
                         ::testing::Values(Width{"Four", BlendWidth::Four}, Width{"Eight", BlendWidth::Eight}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
