// The engine demo scene, run headless: it answers a click through real hit testing and saves
// build/screens/engine-demo.png for people to look at.
#include <engine/Snapshot.h>
#include <engine/testing/DemoScene.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace engine;
using engine::testing::DemoScene;
using engine::testing::Headless;

namespace {
uint32_t rgbAt(const Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}
bool near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 2) return false;
    return true;
}
// Width and height from a PNG file's header.
bool pngSize(const std::string& path, int& w, int& h) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char head[24];
    const bool ok = std::fread(head, 1, 24, f) == 24 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G';
    std::fclose(f);
    if (!ok) return false;
    w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
    h = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
    return true;
}
}  // namespace

TEST(Demo, RunsHeadlessAnswersAClickAndSavesItsPicture) {
    Headless h;
    auto scene = DemoScene::make();
    h.stage().addChild(scene);
    h.advanceFrames(30);
    const double turned = h.get("demo.spinner")->rotation();
    EXPECT_NEAR(turned, 60, 1e-9);  // 2 degrees a frame

    const double cx = DemoScene::BUTTON_X + DemoScene::BUTTON_W / 2, cy = DemoScene::BUTTON_Y + DemoScene::BUTTON_H / 2;
    h.click(cx, cy);
    h.click(40, 40);  // the sky is not the button
    h.press(cx, cy);
    h.release(600, 100);  // released off the button: no click
    EXPECT_EQ(scene->clicks(), 1);
    EXPECT_EQ(std::static_pointer_cast<Sprite>(h.get("demo.dots"))->numChildren(), 1);
    h.advanceFrames(5);

    const std::string path = h.savePng("engine-demo");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).filename(), "engine-demo.png");
    int w = 0, hgt = 0;
    ASSERT_TRUE(pngSize(path, w, hgt));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(hgt, 800);
    EXPECT_GT(std::filesystem::file_size(path), 10000u);  // a picture, not a blank page

    const Image img = h.draw().image();
    EXPECT_TRUE(near(rgbAt(img, 50, 50), 0x8ecae6));     // sky
    EXPECT_TRUE(near(rgbAt(img, 50, 760), 0x90be6d));    // ground
    EXPECT_TRUE(near(rgbAt(img, 1090, 660), 0xe76f51));  // the button took its second face
    // A stripe reaches (480, 500) but the mask's window ends at x 400: the sky shows there.
    EXPECT_TRUE(near(rgbAt(img, 480, 500), 0x8ecae6));
    const uint32_t inside = rgbAt(img, 250, 600);
    EXPECT_TRUE(near(inside, 0x457b9d) || near(inside, 0xf1faee));
}
