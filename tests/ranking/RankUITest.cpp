// The ranking window against a stand-in ranking service on the loopback interface.
#include "../support/Drawn.h"
#include "RankFixture.h"

#include "effects/ScrollArea.h"

#include <engine/MovieClip.h>

#include <algorithm>

namespace zorvik {
namespace {

using testing::LoopbackService;
using testing::RankFixture;
using testing::runUntil;

// Checks the ranking window from its plain rules up to whole sessions with the service. The
// RankingData tests call the static score, record and nickname functions without a window. The
// RankFixture tests steer a window through stored player data, service answers and time-outs, then
// read the requests sent, the cover text, the dialog and the rows. Network replies are awaited
// with until() in bounded real time, while delays inside the window are stepped exactly with
// h->advance() in virtual time. Player data and recorded requests carry over between the cases of
// one test, so loops reset them or count from a starting index.
std::shared_ptr<engine::MovieClip> clipOf(const engine::DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<engine::MovieClip>(o);
}

TEST(RankingData, TheRankingScoreIsTheStartScreensTotal) {
    struct Case {
        int sum, level, expected;
    };
    // Each level adds a tenth of the sum and the fraction is dropped: 123 at level 3 gives 159.9,
    // so 159, and 99 at level 1 gives 108.9, so 108. Two thousand million at level 9 would be 3.8
    // thousand million, so it stops at the largest int.
    for (const Case& c :
         {Case{123, 3, 159}, Case{0, 9, 0}, Case{100, 0, 100}, Case{99, 1, 108}, Case{2000000000, 9, 2147483647}}) {
        SCOPED_TRACE(std::to_string(c.sum) + " at level " + std::to_string(c.level));
        EXPECT_EQ(RankUI::rankingScore(c.sum, c.level), c.expected);
    }
}

TEST(RankingData, ListRecordsAreCheckedFieldByField) {
    struct Case {
        const char* text;
        bool ok;
        std::string name;
        int score, level;
    };
    // A record needs exactly three fields. Spaces around a field are trimmed, but a sign, trailing
    // letters, a number too large for int, an empty name, a control character or a sixteen-letter
    // name refuses the whole record.
    const Case cases[] = {
        {"小鸡,1200,3", true, "小鸡", 1200, 3},
        {" abc , 5 , 0 ", true, "abc", 5, 0},
        {"abc,5,15", true, "abc", 5, 9},  // a level past the top is clamped before it picks a frame
        {"abc,5", false, "", 0, 0},
        {"abc,5,1,2", false, "", 0, 0},
        {"abc,-5,1", false, "", 0, 0},
        {"abc,5x,1", false, "", 0, 0},
        {"abc,99999999999,1", false, "", 0, 0},
        {"abc,5,-1", false, "", 0, 0},
        {",5,1", false, "", 0, 0},
        {"a\tb,5,1", false, "", 0, 0},
        {"abcdefghijklmnop,5,1", false, "", 0, 0},
        {"", false, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = RankUI::parseRecord(c.text);
        ASSERT_EQ(r.has_value(), c.ok);
        // A refused record has no value to compare.
        if (!r) continue;
        EXPECT_EQ(r->name, c.name);
        EXPECT_EQ(r->score, c.score);
        EXPECT_EQ(r->level, c.level);
    }
}

TEST(RankingData, NicknamesAreRefusedWithTheirReason) {
    const std::vector<std::string> banned = {"管理员", "admin"};
    struct Case {
        std::string name;
        std::string why;
    };
    // Commas and semicolons are refused because they separate the fields and records of the list.
    // Bytes that are not valid UTF-8 count as bad characters. The length limit counts characters,
    // not bytes: twelve Chinese characters pass although they take 36 bytes, and thirteen fail.
    const Case cases[] = {
        {"", NewPlayerUI::EMPTY_TEXT},
        {"管理员", NewPlayerUI::BANNED_TEXT},
        {"admin", NewPlayerUI::BANNED_TEXT},
        {"超级管理员小鸡", ""},  // only whole entries are banned
        {"a,b", NewPlayerUI::BAD_CHARACTER_TEXT},
        {"a;b", NewPlayerUI::BAD_CHARACTER_TEXT},
        {"a\x01", NewPlayerUI::BAD_CHARACTER_TEXT},
        {"\xff\xfe", NewPlayerUI::BAD_CHARACTER_TEXT},
        {"一二三四五六七八九十一二", ""},
        {"一二三四五六七八九十一二三", NewPlayerUI::TOO_LONG_TEXT},
        {"小鸡", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewPlayerUI::refusal(c.name, banned), c.why);
    }
}

TEST_F(RankFixture, TheBannedWordListIsEmbeddedOneEntryPerLine) {
    const auto words = NewPlayerUI::loadBannedWords();
    ASSERT_GT(words.size(), 50u);
    for (auto& w : words) {
        EXPECT_FALSE(w.empty());
        // Entries are compared whole, so a carriage return left over from a CRLF line end would
        // keep that entry from ever matching a name.
        EXPECT_EQ(w.find('\r'), std::string::npos);
        EXPECT_EQ(w.find('\n'), std::string::npos);
    }
    EXPECT_NE(std::find(words.begin(), words.end(), "管理员"), words.end());
}

TEST_F(RankFixture, AStoredNicknameWithoutANewScoreAsksForTheListAtOnce) {
    data().writeScore(0, 120);
    data().writePlayerName("小鸡");
    // At level 0 the ranking score is the plain 120, below the stored mark of 150, so there is
    // nothing new to upload.
    data().writeMark(150);
    service.answer(RankUI::LIST_PATH, {200, list(12, 4)});
    open();
    EXPECT_EQ(GameModel::getInstance().currentStep, "");  // the cover is up: the back key rests
    ASSERT_TRUE(untilShown());
    EXPECT_EQ(service.paths(), std::vector<std::string>{RankUI::LIST_PATH});
    EXPECT_FALSE(ui->closed());
}

TEST_F(RankFixture, AStoredNicknameWithAGrownScoreUploadsThenAsksForTheList) {
    // 160 at level 0 beats the stored mark of 150, which is what triggers the upload before the
    // list.
    data().writeScore(0, 160);
    data().writePlayerName("小鸡");
    data().writeMark(150);
    // "1" is the answer that accepts an upload and lets the window go on to the list.
    service.answer(RankUI::UPLOAD_PATH, {200, "1"});
    service.answer(RankUI::LIST_PATH, {200, list(12, 4)});
    open();
    ASSERT_TRUE(untilShown());
    EXPECT_EQ(service.paths(), (std::vector<std::string>{RankUI::UPLOAD_PATH, RankUI::LIST_PATH}));
    auto up = service.requests()[0].fields;
    EXPECT_EQ(up["nickName"], "小鸡");
    EXPECT_EQ(up["mark"], "160");
    EXPECT_EQ(up["lev"], "0");
    EXPECT_EQ(up["userCode"], *vo().ime);
}

TEST_F(RankFixture, TheUserCodeIsARandomIdMadeOnceAndKept) {
    // The id must not exist before the window opens, or the test would not show that the window
    // makes it.
    ASSERT_FALSE(vo().ime);
    service.answer(RankUI::INFO_PATH, {200, ""});
    open();
    ASSERT_TRUE(untilDialog());
    ASSERT_TRUE(vo().ime);
    const std::string code = *vo().ime;
    EXPECT_EQ(code.size(), 32u);
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char ch) {
        return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
    })) << code;
    // The id is also in the stored record, so it does not live in memory alone.
    EXPECT_EQ(data().storedRecord()->ime, code);
    EXPECT_EQ(service.requests()[0].fields["userCode"], code);
    // count() tells a field that was not sent from one sent empty, which reading its value could
    // not.
    EXPECT_EQ(service.requests()[0].fields.count("nickName"), 0u);
    ui->close();
    open();
    ASSERT_TRUE(untilDialog());
    EXPECT_EQ(*vo().ime, code);
    // The second window's lookup is request 1, because the service keeps the first window's
    // request in its record.
    EXPECT_EQ(service.requests()[1].fields["userCode"], code);
}

TEST_F(RankFixture, ALookupThatKnowsTheDeviceTakesItsNicknameAndUploads) {
    data().writeScore(0, 123);
    data().addExp(100);  // level 3: ranking score 159
    // The line end after the number has to be tolerated. The service's 200 is above the local 159,
    // yet the upload still follows, since this device had no nickname of its own.
    service.answer(RankUI::INFO_PATH, {200, "老玩家,200\r\n"});
    service.answer(RankUI::UPLOAD_PATH, {200, "1"});
    service.answer(RankUI::LIST_PATH, {200, list(3)});
    open();
    // The mark is worked out while opening, before any reply has arrived.
    EXPECT_EQ(ui->mark(), 159);
    ASSERT_TRUE(untilShown());
    EXPECT_EQ(service.paths(), (std::vector<std::string>{RankUI::INFO_PATH, RankUI::UPLOAD_PATH, RankUI::LIST_PATH}));
    auto up = service.requests()[1].fields;
    EXPECT_EQ(up["nickName"], "老玩家");
    EXPECT_EQ(up["mark"], "159");
    EXPECT_EQ(up["lev"], "3");
    EXPECT_EQ(vo().playerName, "老玩家");
    auto name = std::dynamic_pointer_cast<engine::TextField>(ui->rank()->getChildByName("mc_player.name"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "老玩家");
    // Frames count from 1 and levels from 0, so level 3 shows frame 4.
    EXPECT_EQ(clipOf(ui->rank()->getChildByName("mc_player.mc_MYchick"))->currentFrame(), 4);
}

TEST_F(RankFixture, AMalformedLookupReplyFailsAndCloses) {
    // In turn: too many fields, a score that is not a number, an empty name, and a name containing
    // a record separator.
    for (const char* reply : {"a,b,c", "名字,abc", ",12", "x;y,1"}) {
        SCOPED_TRACE(reply);
        service.answer(RankUI::INFO_PATH, {200, reply});
        open();
        ASSERT_TRUE(until([&] { return ui->loadUI() && coverText() != LoadUI::LOADING_TEXT; }));
        // The request itself succeeded, so the code shown after the error text is the HTTP status
        // 200.
        EXPECT_EQ(coverText(), std::string(RankUI::DATA_ERROR_TEXT) + "200");
        h->advance(1000);
        EXPECT_TRUE(ui->closed());
        // No part of a malformed reply is taken over as the nickname.
        EXPECT_EQ(vo().playerName, "");
    }
}

TEST_F(RankFixture, TheNicknameDialogChecksTheEntryAndFollowsTheUploadAnswer) {
    struct Case {
        std::string answer;
        std::string text;  // what the cover says after the upload
        bool reopens;      // the dialog comes back
        bool closes;       // the window closes
    };
    // Answers 2 and 3 concern the name, so the player may try another one. Other answers end the
    // window, with a question mark in place of the code when the reply is not a number.
    const Case cases[] = {
        {"2", RankUI::TAKEN_TEXT, true, false},
        {"3", RankUI::ILLEGAL_TEXT, true, false},
        {"4", std::string(RankUI::SERVER_ERROR_TEXT) + "4", false, true},
        {"<html>oops</html>", std::string(RankUI::SERVER_ERROR_TEXT) + "?", false, true},
        {"1", "", false, false},
    };
    service.answer(RankUI::INFO_PATH, {200, ""});
    service.answer(RankUI::LIST_PATH, {200, list(12, 0, "新名字")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // A stored nickname would skip the lookup and the dialog, so each case starts without one.
        data().writePlayerName("");
        service.answer(RankUI::UPLOAD_PATH, {200, c.answer});
        // Requests pile up over the cases: this case's lookup lands at index before and its upload
        // at before + 1.
        const size_t before = service.requests().size();
        open();
        ASSERT_TRUE(untilDialog());
        auto dialog = ui->newPlayerUI();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->name(), "newplayerUI");
        h->advance(300);  // grown in
        EXPECT_DOUBLE_EQ(dialog->scaleX(), 1);
        EXPECT_DOUBLE_EQ(dialog->x(), 0);
        auto yes = dialog->clip()->getChildByName("btn_yes");
        // Refusals are text fields placed directly under the dialog. The name field must not be
        // among these children, or the exact comparisons below would fail.
        auto messages = [&] {
            std::vector<std::string> out;
            for (auto& ch : dialog->children())
                if (auto t = std::dynamic_pointer_cast<engine::TextField>(ch)) out.push_back(t->text());
            return out;
        };
        click(yes);  // empty
        EXPECT_EQ(messages(), std::vector<std::string>{NewPlayerUI::EMPTY_TEXT});
        dialog->nameInput()->setText("管理员");
        click(yes);
        // The second refusal joins the first while that one is still rising; it does not replace
        // it.
        EXPECT_EQ(messages(), (std::vector<std::string>{NewPlayerUI::EMPTY_TEXT, NewPlayerUI::BANNED_TEXT}));
        h->advance(1100);  // the messages rose and went; the dialog stays
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(ui->newPlayerUI(), dialog);
        // The one new request is the lookup made on opening.
        EXPECT_EQ(service.requests().size(), before + 1);  // nothing sent for a refused name

        dialog->nameInput()->setText("新名字");
        click(yes);
        EXPECT_FALSE(ui->newPlayerUI());
        if (c.text.empty()) {
            ASSERT_TRUE(untilShown());
            EXPECT_EQ(vo().playerName, "新名字");
            auto up = service.requests()[before + 1];
            EXPECT_EQ(up.path, RankUI::UPLOAD_PATH);
            EXPECT_EQ(up.fields["nickName"], "新名字");
            EXPECT_EQ(service.requests().back().path, RankUI::LIST_PATH);
            // Skips the failure checks and the close() below. The accepted case is last in the
            // table, so no further window opens over this one.
            continue;
        }
        // until() tests after each turn of one virtual millisecond, so it stops on the turn that
        // set the text and the second can be counted exactly from here.
        ASSERT_TRUE(until([&] { return ui->loadUI() && coverText() == c.text; })) << coverText();
        h->advance(999);
        EXPECT_EQ(coverText(), c.text);
        EXPECT_FALSE(ui->closed());
        h->advance(1);
        EXPECT_EQ(ui->closed(), c.closes);
        EXPECT_EQ(ui->newPlayerUI() != nullptr, c.reopens);
        // A name the service turned down is not kept.
        EXPECT_EQ(vo().playerName, "");
        if (c.reopens) {
            EXPECT_FALSE(ui->loadUI());
        }
        if (c.closes) {
            // Closing gives back the step that the cover had blanked.
            EXPECT_EQ(GameModel::getInstance().currentStep, "startView");
        }
        // Needed for the cases that reopened the dialog; in the closing cases this is a second
        // close() on a closed window.
        ui->close();
    }
}

TEST_F(RankFixture, TheDialogsNoClosesTheWindow) {
    // A reply without any comma counts as an unknown device and leads to the dialog, unlike the
    // malformed records that close the window.
    service.answer(RankUI::INFO_PATH, {200, "nothing known"});
    open();
    ASSERT_TRUE(untilDialog());
    // The dialog grows in, so its button is pressed only once it has had time to settle.
    h->advance(200);
    click(ui->newPlayerUI()->clip()->getChildByName("btn_no"));
    EXPECT_TRUE(ui->closed());
    EXPECT_FALSE(ui->parent());
    // Only the neighbour is left on the layer.
    EXPECT_EQ(layer->numChildren(), 1);
}

TEST_F(RankFixture, TheOwnRowFollowsThePlayersPlace) {
    struct Case {
        const char* what;
        // at is the player's index in the list counted from 0, with -1 for a list without the
        // player.
        int records, at;
        bool badge;
        int frame;
        bool number;
        bool outside;
    };
    // Index 1 is second place: badge frame 2 and no number. From fourth place on the badge stays
    // on frame 4 and a number is added, as for index 4. Index 30 is place 31, past the thirty
    // listed, so the badge gives way to the outside mark.
    const Case cases[] = {
        {"fifth", 12, 4, true, 4, true, false},
        {"second", 12, 1, true, 2, false, false},
        {"thirty-first", 40, 30, false, 0, false, true},
        {"absent", 12, -1, false, 0, false, true},
    };
    data().writePlayerName("小鸡");
    // No score here can beat this mark, so the window goes straight to the list without an upload.
    data().writeMark(999999);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service.answer(RankUI::LIST_PATH, {200, list(c.records, c.at)});
        open();
        ASSERT_TRUE(untilShown());
        auto row = ui->rank()->getChildByName("mc_player");
        auto player = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row);
        auto badge = player->getChildByName("mc_paiming");
        EXPECT_EQ(badge->visible(), c.badge);
        if (c.badge) {
            EXPECT_EQ(clipOf(badge)->currentFrame(), c.frame);
        }
        EXPECT_EQ(player->getChildByName("myRank") != nullptr, c.number);
        EXPECT_EQ(player->getChildByName("mc_weishangbang")->visible(), c.outside);
        // The score and level are taken from the list even when the place is outside it: index 30
        // has 10000 - 3000 = 7000 and level 0, so frame 1.
        if (c.at >= 0) {
            const int score = 10000 - c.at * 100;
            EXPECT_EQ(vo().markOnHTTP, score);
            EXPECT_EQ(clipOf(player->getChildByName("mc_MYchick"))->currentFrame(), c.at % 10 + 1);
        }
        EXPECT_FALSE(row->mouseEnabled());
        ui->close();
    }
}

TEST_F(RankFixture, TheListHasThirtyRowsWithRecordsWhereThereAreAny) {
    data().writePlayerName("小鸡");
    data().writeMark(999999);
    // The trailing semicolon leaves an empty last piece, which must not fill a thirteenth row.
    service.answer(RankUI::LIST_PATH, {200, list(12, 4) + ";"});
    open();
    ASSERT_TRUE(untilShown());
    // From here on the name list means the window's list and hides the fixture's function that
    // builds the reply.
    auto list = ui->list();
    ASSERT_TRUE(list);
    int rows = 0;
    for (auto& child : list->children()) {
        auto row = std::dynamic_pointer_cast<engine::Sprite>(child);
        // Children that do not look like rows are passed over, so the count below covers rows
        // alone.
        if (!row || row->numChildren() == 0) continue;
        auto hang = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row->getChildAt(0));
        if (!hang) continue;
        ++rows;
        SCOPED_TRACE("row " + std::to_string(rows));
        // The first row sits 1.8 spacings above the list's origin, the second 0.8 above, the third
        // 0.2 below.
        EXPECT_NEAR(row->y(), (rows - 1) * RankUI::ROW_SPACING - RankUI::ROW_SPACING * 1.8, 1e-9);
        EXPECT_FALSE(row->mouseEnabled());
        auto badge = clipOf(hang->getChildByName("mc_paiming"));
        // Rows 1 to 3 have a badge frame each; all later ones share frame 4 and carry their number
        // instead.
        EXPECT_EQ(badge->currentFrame(), std::min(rows, 4));
        EXPECT_EQ(hang->getChildByName("rankNum") != nullptr, rows >= 4);
        // Rows 13 to 30 have no record: they keep badge and number but show no chick, name or
        // score.
        const bool filled = rows <= 12;
        EXPECT_EQ(hang->getChildByName("mc_chick")->visible(), filled);
        EXPECT_EQ(hang->getChildByName("name") != nullptr, filled);
        EXPECT_EQ(hang->getChildByName("score") != nullptr, filled);
        if (filled) {
            auto name = std::dynamic_pointer_cast<engine::TextField>(hang->getChildByName("name"));
            EXPECT_EQ(name->text(), rows == 5 ? "小鸡" : "player" + std::to_string(rows));
            // The levels in the reply run 0 to 9 and start again, so row 12 has level 1 and shows
            // frame 2.
            EXPECT_EQ(clipOf(hang->getChildByName("mc_chick"))->currentFrame(), (rows - 1) % 10 + 1);
        }
    }
    EXPECT_EQ(rows, RankUI::LIST_ROWS);
    // The list scrolls vertically through the window's list area.
    auto area = ui->scrollArea();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->direction(), ScrollArea::V);
    EXPECT_FALSE(area->hasBar());
    // The limit is negative because the list moves up to bring its lower rows into view.
    EXPECT_LT(area->limitY(), -3000);
    EXPECT_GT(zorvik::testing::pixelsDrawnBy(*h, *list), 10000) << "the rows in the list's area";
    h->savePng("rank");
    const auto top = list->y();
    h->drag({640, 600}, {640, 200}, 10, 1);
    // Dragging 400 pixels upwards carries the list along, so its y falls.
    EXPECT_LT(list->y(), top);
}

TEST_F(RankFixture, FailedRequestsShowTheirCodeForASecondAndCloseOnlyTheWindow) {
    struct Case {
        const char* what;
        std::string base;
        LoopbackService::Answer answer;
        int timeoutMs;
        std::string code;
    };
    // The first body would parse as two records, so the status has to decide before the body is
    // looked at. The held answer outlasts its 300 ms limit, and an unset address ends with code 0
    // like a refused port.
    const Case cases[] = {
        {"server error with a list-like body", service.base(), {500, "x,1,1;y,2,2"}, 2000, "500"},
        {"not found", service.base(), {404, "no"}, 2000, "404"},
        {"refused port", "http://127.0.0.1:" + std::to_string(LoopbackService::closedPort()), {}, 2000, "0"},
        {"time-out", service.base(), {200, list(3), true}, 300, "0"},
        {"no service address set", "", {}, 2000, "0"},
    };
    data().writePlayerName("小鸡");
    data().writeMark(999999);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::settings().set(RankUI::BASE_SETTING, c.base);
        service.answer(RankUI::LIST_PATH, c.answer);
        // This default is shared by all connections and the window makes its own, so it is set
        // before open(); TearDown puts the usual value back.
        HttpConnection::defaultTimeoutMs = c.timeoutMs;
        open();
        const std::string text = std::string(RankUI::DATA_ERROR_TEXT) + c.code;
        ASSERT_TRUE(until([&] { return coverText() == text; })) << coverText();
        EXPECT_FALSE(ui->list());  // nothing of an error page is drawn
        EXPECT_FALSE(ui->rank()->visible());
        h->advance(999);
        EXPECT_FALSE(ui->closed());
        h->advance(1);
        EXPECT_TRUE(ui->closed());
        EXPECT_FALSE(ui->parent());
        EXPECT_EQ(layer->numChildren(), 1);  // the neighbour stays
        EXPECT_EQ(layer->getChildAt(0), neighbour);
        EXPECT_EQ(GameModel::getInstance().currentStep, "startView");
        // A failed request leaves the mark known from before untouched.
        EXPECT_EQ(vo().markOnHTTP, 999999);
    }
}

TEST_F(RankFixture, ALateReplyNeverReachesAClosedWindow) {
    data().writePlayerName("小鸡");
    data().writeMark(999999);
    service.answer(RankUI::LIST_PATH, {200, list(12, 4), true});
    open();
    // The service records a request before holding its answer, so from here the request is
    // certainly out.
    ASSERT_TRUE(until([&] { return !service.requests().empty(); }));
    ui->close();  // as a failure would close it
    EXPECT_EQ(layer->numChildren(), 1);
    service.release();
    runUntil(
        *h, [] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(ui->list());
    // The late list gives the player 10000 - 400 = 9600; that value here would mean the reply had
    // been processed.
    EXPECT_EQ(vo().markOnHTTP, 999999);
    // And the window may go altogether while a request is out.
    service.hold();
    service.answer(RankUI::LIST_PATH, {200, list(12, 4), true});
    open();
    // The first window's request is still on record, so the second one makes two.
    ASSERT_TRUE(until([&] { return service.requests().size() >= 2; }));
    ui->removeFromParent();
    // Drops the test's own reference after the layer's, so the window is not kept alive by either
    // while its request is out.
    ui.reset();
    service.release();
    runUntil(
        *h, [] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(vo().markOnHTTP, 999999);
}

TEST_F(RankFixture, NewPlayerScreenshot) {
    service.answer(RankUI::INFO_PATH, {200, ""});
    open();
    ASSERT_TRUE(untilDialog());
    h->advance(200);
    auto dialog = ui->newPlayerUI();
    dialog->nameInput()->setText("管理员");
    click(dialog->clip()->getChildByName("btn_yes"));
    // Long enough for the refusal to rise a little, and well before it disappears.
    h->advance(300);
    // The picture shows the dialog over the window, the refused name in its field and the refusal
    // rising over it: each of them on the stage and drawn.
    ASSERT_EQ(ui->newPlayerUI(), dialog);
    EXPECT_EQ(dialog->stage(), &h->stage());
    EXPECT_GT(zorvik::testing::pixelsDrawnBy(*h, *dialog->clip()), 10000) << "the dialog";
    EXPECT_EQ(dialog->nameInput()->text(), "管理员");
    EXPECT_GT(zorvik::testing::pixelsDrawnBy(*h, *dialog->nameInput()), 50) << "the name in its field";
    std::shared_ptr<engine::TextField> refusal;
    for (auto& ch : dialog->children())
        if (auto t = std::dynamic_pointer_cast<engine::TextField>(ch); t && t->text() == NewPlayerUI::BANNED_TEXT)
            refusal = t;
    ASSERT_TRUE(refusal) << "the refusal of a banned name";
    EXPECT_GT(zorvik::testing::pixelsDrawnBy(*h, *refusal), 50) << "the refusal";
    h->savePng("newPlayer");
}

}  // namespace
}  // namespace zorvik

namespace zorvik {
namespace {

TEST_F(RankFixture, TheLoadingCoverTakesPressesAndHandsBack) {
    auto cover = std::make_shared<LoadUI>();
    EXPECT_EQ(GameModel::getInstance().currentStep, "");
    int below = 0;
    auto c = neighbour->addEventListener(engine::MouseEvent::CLICK, [&](engine::Event&) { ++below; });
    // Fills the whole stage, so any press that gets past the cover lands on the neighbour and is
    // counted.
    neighbour->graphics().beginFill(0x00ff00);
    neighbour->graphics().drawRect(0, 0, 1280, 800);
    // Added after the neighbour, so it lies on top of it.
    layer->addChild(cover);
    h->click(100, 700);
    EXPECT_EQ(below, 0);
    // Any text stays centred on the stage.
    cover->setText(std::string(RankUI::DATA_ERROR_TEXT) + "500");
    EXPECT_EQ(cover->t->align(), engine::TextAlign::Center);
    // The stage is 1280 by 800, which puts its centre at 640, 400; the longer text must be centred
    // anew.
    EXPECT_DOUBLE_EQ(cover->t->x() + cover->t->boxWidth() / 2, 640);
    EXPECT_NEAR(cover->t->y() + cover->t->boxHeight() / 2, 400, 1e-9);
    cover->distory();
    EXPECT_EQ(cover->numChildren(), 0);
    EXPECT_EQ(GameModel::getInstance().currentStep, "startView");
    // Focus goes to the layer the cover was on, so that keys have a receiver again.
    EXPECT_EQ(h->stage().focus(), layer.get());
    h->click(100, 700);
    // A count of exactly one also shows that the first press was swallowed and not delivered late.
    EXPECT_EQ(below, 1);
}

}  // namespace
}  // namespace zorvik
