#pragma once
// A fresh program run on a temporary data folder: a headless runtime (so every singleton is new)
// and the save opened the way start-up opens it.
#include <engine/Store.h>
#include <engine/testing/Headless.h>

#include "TempDir.h"
#include "game/Game.h"
#include "game/model/GameModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

namespace zorvik::testing {

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LocalStore::setDataDir(dir.str());
        start();
    }
    // Ends the run and starts another one on the same folder.
    void restart() {
        runtime.reset();
        start();
    }
    void start() {
        runtime.emplace();
        Game::getInstance().userData().initData(engine::LocalStore::open(UserData::STORE_NAME, UserData::STORE_PATH));
    }
    UserData& data() { return Game::getInstance().userData(); }
    UserVo& mem() { return GameModel::getInstance().userVo; }
    const UserVo& stored() { return *data().storedRecord(); }
    // The record as the store's file holds it now (what a crash would leave).
    nlohmann::json onDisk() {
        std::ifstream in(data().store()->filePath());
        return nlohmann::json::parse(in).at(UserData::RECORD_KEY);
    }

    TempDir dir;
    std::optional<engine::testing::Headless> runtime;
};

}  // namespace zorvik::testing
