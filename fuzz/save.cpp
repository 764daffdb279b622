// The save file as start-up reads it: the store's file, then the record field by field, then a
// flush of what was read. One runtime serves every input; the inputs take turns between two
// folders, so that each one opens a store of its own while the last one's is still held.
#include <engine/Store.h>
#include <engine/testing/Headless.h>

#include "FuzzFiles.h"
#include "game/Game.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto runtime = std::make_unique<engine::testing::Headless>();
    static int turn = 0;
    const std::string sub = (turn++ % 2) ? "b" : "a";
    const auto file = zorvik::fuzz::freshFile(sub + "/zorv1k.json", data, size);
    engine::LocalStore::setDataDir(file.parent_path().string());
    auto& save = zorvik::Game::getInstance().userData();
    save.initData(engine::LocalStore::open(zorvik::UserData::STORE_NAME, zorvik::UserData::STORE_PATH));
    save.addClockNum(1);
    save.addAchCount(10001, 1, true);
    return 0;
}
