#pragma once
// A fresh program run for the hub screens on a temporary data folder: a headless runtime, the real
// asset library, the save opened as start-up opens it, and a player's taps on named children.
#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Sound.h>
#include <engine/Stage.h>
#include <engine/Store.h>
#include <engine/testing/Headless.h>

#include "../shell/TempDir.h"
#include "../shell/WavFiles.h"
#include "../support/Taps.h"
#include "game/Game.h"
#include "game/model/GameModel.h"
#include "main/GlobalVars.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::testing {

class Hub2Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LocalStore::setDataDir(dir.str());
        // Silent music long enough to have a place to resume from; effects are recorded by name.
        for (const char* track : {"com.bg.sound_bg", "com.bg.sound_anim", "com.mission.sound_mission_1"})
            writeSilentWav(soundDir.path(), track, 20000);
        engine::sound::setSoundDir(soundDir.str());
        engine::library().setRoot(ZORVIK_ASSETS_DIR);
        runtime.emplace();
        GlobalVars::stage = &runtime->stage();
        Game::getInstance().userData().initData(engine::LocalStore::open(UserData::STORE_NAME, UserData::STORE_PATH));
        engine::sound::clearPlayed();
    }
    void TearDown() override {
        GlobalVars::stage = nullptr;
        runtime.reset();
        engine::sound::setSoundDir("");
    }

    GameModel& model() { return GameModel::getInstance(); }
    UserData& data() { return Game::getInstance().userData(); }
    const UserVo& stored() { return *data().storedRecord(); }
    void advance(int64_t ms) { runtime->advance(ms); }

    // A tap at the middle of the object's bounds on the stage; true when the object heard the click.
    bool tap(const engine::DisplayObjectPtr& obj) {
        if (!obj) {
            ADD_FAILURE() << "nothing to tap";
            return false;
        }
        return clickMiddle(*runtime, obj);
    }
    bool tap(const engine::DisplayObjectContainer& from, const std::string& path) {
        auto obj = engine::testing::Headless::find(from, path);
        if (!obj) ADD_FAILURE() << "no " << path;
        return obj && tap(obj);
    }

    // The plain events an object sends, by type, in order.
    struct EventLog {
        std::vector<std::string> types;
        engine::Connections connections;
        int count(const std::string& t) const { return int(std::count(types.begin(), types.end(), t)); }
    };
    std::unique_ptr<EventLog> listen(engine::EventDispatcher& d, const std::vector<std::string>& types) {
        auto log = std::make_unique<EventLog>();
        for (const auto& t : types) {
            auto* l = log.get();
            log->connections += d.addEventListener(t, [l, t](engine::Event&) { l->types.push_back(t); });
        }
        return log;
    }

    // The sounds started since the last clear, by short name ("sound_btn_1"), with their volumes.
    std::vector<std::pair<std::string, double>> sounds() {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& r : engine::sound::played())
            out.emplace_back(r.linkage.substr(r.linkage.rfind('.') + 1), r.volume);
        return out;
    }
    int played(const std::string& name) {
        int n = 0;
        for (auto& [s, v] : sounds()) n += s == name;
        return n;
    }

    TempDir dir;
    TempDir soundDir;
    std::optional<engine::testing::Headless> runtime;
};

}  // namespace zorvik::testing
