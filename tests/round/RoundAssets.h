#pragma once
// A small asset folder written by the test itself, made the process-wide library's root while it
// lives: digit sets (one with its frames on a `num` child), the clock's separator, and short
// stand-ins of the round's clips with exactly the frames, labels and children the code relies on.
#include <engine/Library.h>

#include "../shell/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace zorvik::testing {

class RoundAssets {
public:
    // Frames of the achievement pop-up and of the star's burst.
    static constexpr int ACH_POP_FRAMES = 6;
    static constexpr int BURST_FRAMES = 4;

    RoundAssets() : oldRoot_(engine::library().root()) {
        const std::string digits = R"({"frames": 10, "actions": {"1": "stop"}})";
        for (const char* font : {"font_1", "font_2", "font_3", "font_4", "font_5"})
            write("com.mc/" + std::string(font) + ".json", digits);
        write("com.mc/digit_inner.json", digits);
        write("com.mc/font_num.json", R"({"layers": [{"keys": [{"symbol": "digit_inner", "name": "num"}]}]})");
        write("com.common/pointMc.json", R"({"frames": 3, "actions": {"1": "stop"}})");
        write("com.common/burst.json", R"({"frames": 4})");
        write("com.common/star_face.json", R"({"frames": 2, "actions": {"1": "stop"},
            "layers": [{"keys": [{"frame": 2, "symbol": "burst", "name": "mc_anim"}]}]})");
        write("com.common/mask_bar.json", R"({"art": "bar.svg"})");
        write("com.common/bar.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'><rect width='40' height='40'/></svg>");
        write("com.common/show_star_mc.json", R"({"layers": [
            {"keys": [{"symbol": "star_face", "name": "mc_star"}]},
            {"keys": [{"symbol": "mask_bar", "name": "mc_mask", "x": -20, "y": -20}]}]})");
        std::string labels;
        for (int game : {1, 2, 3, 4}) {
            for (int k = 1; k <= 4; ++k) {
                if (!labels.empty()) labels += ", ";
                labels += "\"ach_" + std::to_string(game * 10000 + k) + "\"";
            }
        }
        write("com.mc/ach_name.json", "{\"actions\": {\"1\": \"stop\"}, \"labels\": [" + labels + "]}");
        write("com.mc/ach_anim.json", R"({"layers": [{"keys": [{"symbol": "ach_name", "name": "mc_ach_name"}]}]})");
        write("com.mc/getAchPop.json",
              "{\"frames\": " + std::to_string(ACH_POP_FRAMES) +
                  ", \"layers\": [{\"keys\": [{\"symbol\": \"ach_anim\", \"name\": \"mc_anim\"}]}]}");
        engine::library().setRoot(dir_.path());
    }
    ~RoundAssets() { engine::library().setRoot(oldRoot_); }
    RoundAssets(const RoundAssets&) = delete;
    RoundAssets& operator=(const RoundAssets&) = delete;

    void write(const std::string& relative, const std::string& text) const {
        auto p = dir_.path() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    const std::filesystem::path& root() const { return dir_.path(); }

private:
    TempDir dir_;
    std::filesystem::path oldRoot_;
};

}  // namespace zorvik::testing
