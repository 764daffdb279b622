#pragma once
// A fresh program run on a temporary data folder with the save open, the asset library, and a
// stand-in ranking service on the loopback interface that the ranking window is pointed at. The
// window opens on a layer that also holds a neighbour, as the start screen's reward layer would.
#include "LoopbackService.h"

#include "../shell/TempDir.h"
#include "game/Game.h"
#include "game/model/GameModel.h"
#include "game/ui/LoadUI.h"
#include "game/ui/NewPlayerUI.h"
#include "game/ui/RankUI.h"

#include <engine/Library.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>
#include <engine/Store.h>
#include <engine/TextField.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace zorvik::testing {

class RankFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LocalStore::setDataDir(dir.str());
        h.emplace();
        engine::library().setRoot(ZORVIK_ASSETS_DIR);
        data().initData(engine::LocalStore::open(UserData::STORE_NAME, UserData::STORE_PATH));
        engine::settings().set(RankUI::BASE_SETTING, service.base());
        layer = std::make_shared<engine::Sprite>();
        neighbour = std::make_shared<engine::Sprite>();
        neighbour->setName("neighbour");
        layer->addChild(neighbour);
        h->stage().addChild(layer);
        GameModel::getInstance().currentStep = "startView";
    }
    void TearDown() override {
        // The window and its connection go before the service stops, or the service would wait
        // for the connection that is kept open.
        layer->removeFromParent();
        layer.reset();
        ui.reset();
        HttpConnection::defaultTimeoutMs = HttpConnection::TIMEOUT_MS;
    }

    UserData& data() { return Game::getInstance().userData(); }
    UserVo& vo() { return GameModel::getInstance().userVo; }

    void open() {
        ui = std::make_shared<RankUI>();
        layer->addChild(ui);
    }
    // Runs the loop until `done` (network replies are real, so this is bounded in real time).
    bool until(const std::function<bool()>& done) { return runUntil(*h, done); }
    bool untilShown() {
        return until([&] { return ui->closed() || (ui->rank()->visible() && !ui->loadUI()); });
    }
    bool untilDialog() {
        return until([&] { return ui->closed() || ui->newPlayerUI() != nullptr; });
    }
    std::string coverText() { return ui->loadUI() ? ui->loadUI()->t->text() : std::string("(no cover)"); }

    void click(const engine::DisplayObjectPtr& obj) {
        ASSERT_TRUE(obj);
        auto p = obj->localToGlobal({0, 0});
        h->click(p.x, p.y);
    }
    // The list body: `n` records "playerN,score,level", with the player's own name at `at` (0-based).
    static std::string list(int n, int at = -1, const std::string& name = "小鸡") {
        std::string body;
        for (int i = 0; i < n; ++i) {
            if (i) body += ";";
            const int score = 10000 - i * 100;
            body += (i == at ? name : "player" + std::to_string(i + 1)) + "," + std::to_string(score) + "," +
                    std::to_string(i % 10);
        }
        return body;
    }

    TempDir dir;
    std::optional<engine::testing::Headless> h;
    LoopbackService service;
    std::shared_ptr<engine::Sprite> layer, neighbour;
    std::shared_ptr<RankUI> ui;
};

}  // namespace zorvik::testing
