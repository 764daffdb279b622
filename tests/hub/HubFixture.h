#pragma once
// A fresh run with the save on a temporary folder (as start-up opens it), the game's art, a calendar
// that starts at a chosen date and moves with the virtual clock, and silent stand-ins for the sounds
// the hub plays, so tests can see which sounds played. Digits are read back from the digit clips.
#include <engine/Library.h>
#include <engine/Sound.h>

#include "../shell/SaveFixture.h"
#include "../shell/TempDir.h"
#include "../shell/WavFiles.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zorvik::testing {

class HubFixture : public SaveFixture {
protected:
    static constexpr const char* SOUND_LOCK = "com.c.sound_lock";
    static constexpr const char* SOUND_UNLOCK = "com.c.sound_unlock";

    void SetUp() override {
        SaveFixture::SetUp();
        for (const char* s : {SoundManager::SOUND_BTN_1, SOUND_LOCK, SOUND_UNLOCK}) writeSilentWav(sounds.path(), s, 100);
        engine::sound::setSoundDir(sounds.str());
        useArt();
        GlobalVars::stage = &runtime->stage();
        runtime->setCalendarNow(engine::Date::fromLocal(2027, 2, 10, 12, 0, 0));
        engine::sound::clearPlayed();
    }
    void TearDown() override {
        GlobalVars::stage = nullptr;
        engine::sound::setSoundDir("");
    }

    // The game's art. Where a symbol the hub uses from another part of the game is not drawn yet (the
    // digit set, the confirmation pop-up), a plain stand-in with the same frames and children takes
    // its place, so the screens can still be read and pressed.
    void useArt() {
        namespace fs = std::filesystem;
        const fs::path real(ZORVIK_ASSETS_DIR);
        const std::vector<std::pair<std::string, std::string>> standIns = {
            {"font_2", R"({"frames": 10, "actions": {"1": "stop"}, "layers": [{"keys": [{"art": "standInBox.svg"}]}]})"},
            {"shopBuyPopUpMc", R"({"layers": [{"keys": [{"art": "standInBox.svg", "scale": 10}]},
                {"keys": [{"symbol": "standInButton", "name": "btn_yes", "x": -100, "y": 80}]},
                {"keys": [{"symbol": "standInButton", "name": "btn_no", "x": 100, "y": 80}]},
                {"keys": [{"symbol": "standInButton", "name": "btn_close", "x": 150, "y": -120}]}]})"},
            {"standInButton", R"({"layers": [{"keys": [{"art": "standInBox.svg", "scale": 2}]}]})"},
        };
        bool missing = false;
        for (auto& [name, json] : standIns) missing |= !fs::exists(real / "com.mc" / (name + ".json"));
        if (!missing) {
            engine::library().setRoot(real);
            return;
        }
        for (auto& family : fs::directory_iterator(real)) {
            if (family.path().filename() != "com.mc") {
                fs::create_directory_symlink(family.path(), art.path() / family.path().filename());
                continue;
            }
            fs::create_directories(art.path() / "com.mc");
            for (auto& f : fs::directory_iterator(family.path()))
                fs::create_symlink(f.path(), art.path() / "com.mc" / f.path().filename());
        }
        if (!fs::exists(art.path() / "com.mc" / "standInBox.svg"))  // never write through a link into the art
            std::ofstream(art.path() / "com.mc" / "standInBox.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-12 -16 24 32'><rect x='-12' y='-16' width='24' "
               "height='32' fill='#6B3E26'/></svg>";
        for (auto& [name, json] : standIns)
            if (!fs::exists(real / "com.mc" / (name + ".json"))) std::ofstream(art.path() / "com.mc" / (name + ".json")) << json;
        engine::library().setRoot(art.path());
    }

    // The digits a row of digit clips shows, left to right.
    static std::string digitsOf(const engine::DisplayObjectContainer& row) {
        std::string s;
        for (auto& c : row.children()) {
            auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c);
            if (!clip) continue;
            auto num = clip->child<engine::MovieClip>("num");
            s += static_cast<char>('0' + (num ? num : clip)->currentFrame() - 1);
        }
        return s;
    }
    // Every digit row directly inside `layer`, in child order.
    static std::vector<std::string> rowsOf(const engine::DisplayObjectContainer& layer) {
        std::vector<std::string> rows;
        for (auto& c : layer.children())
            if (auto row = std::dynamic_pointer_cast<engine::Sprite>(c)) rows.push_back(digitsOf(*row));
        return rows;
    }
    // How many times a sound has been started since the last clear.
    static int timesPlayed(const std::string& linkage) {
        int n = 0;
        for (auto& r : engine::sound::played())
            if (r.linkage == linkage) ++n;
        return n;
    }
    // Now on the calendar, in milliseconds since the epoch.
    static GameModel& model() { return GameModel::getInstance(); }
    static int64_t nowMs() { return engine::Calendar::now().time(); }
    static int64_t localMs(int year, int month, int day, int h = 0, int m = 0, int s = 0) {
        return engine::Date::fromLocal(year, month, day, h, m, s).time();
    }

    TempDir sounds;
    TempDir art;
};

}  // namespace zorvik::testing
