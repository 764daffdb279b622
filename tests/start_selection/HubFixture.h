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

#include <string>
#include <vector>

namespace zorvik::testing {

class HubFixture : public SaveFixture {
protected:
    static constexpr const char* SOUND_LOCK = "com.c.sound_lock";
    static constexpr const char* SOUND_UNLOCK = "com.c.sound_unlock";

    void SetUp() override {
        SaveFixture::SetUp();
        for (const char* s : {SoundManager::SOUND_BTN_1, SOUND_LOCK, SOUND_UNLOCK})
            writeSilentWav(sounds.path(), s, 100);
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

    void useArt() { engine::library().setRoot(ZORVIK_ASSETS_DIR); }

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
};

}  // namespace zorvik::testing
