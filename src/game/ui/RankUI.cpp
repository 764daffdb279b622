/*
 * Runs the ranking window as a chain of requests over one connection, with the next step chosen
 * from the last reply. A stored nickname leads to the list, by way of an upload when the score has
 * grown; without one a lookup comes first, and either finds a name to upload or opens the nickname
 * dialog. The list reply fills the player's own row and the scrolling rows, then uncovers the
 * window. Errors share one timed cover, whose follow-up closes the window or reopens the dialog.
 */
#include "game/ui/RankUI.h"

#include "effects/ScrollArea.h"
#include "events/InfoEvent.h"
#include "game/Game.h"
#include "game/model/GameModel.h"
#include "game/ui/LoadUI.h"
#include "game/ui/NewPlayerUI.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"
#include "view/NumUtils.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Settings.h>
#include <engine/Stage.h>
#include <engine/TextField.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <random>

namespace zorvik {

namespace {
constexpr const char* RANK = "com.mc.Rank";
constexpr const char* HANG = "com.mc.Hang";
constexpr const char* RANK_FONT = "com.font.rankFont";
constexpr int SCORE_SPACING = 28;
constexpr double SCORE_SCALE = 0.8;
constexpr int PLACE_SPACING = 50;
constexpr double NAME_SIZE = 40;
constexpr uint32_t NAME_COLOR = 0x6B3E26;
// Badge frames 1 to 3 are the first three places; frame 4 is a plain badge with the place written.
constexpr int PLAIN_BADGE = 4;
// The list's holder stands at the centre of the list area.
constexpr double HOLDER_DX = 367.5;
constexpr double HOLDER_DY = 300;
// Row r stands at (r - 1) x spacing - spacing x 1.8.
constexpr double FIRST_ROW_OFFSET = 1.8;
// The sheet over the rows that catches presses for the whole list.
constexpr double CATCH_ALPHA = 0.01;
// Longest number the service may send: nine digits always fit an int.
constexpr size_t MAX_DIGITS = 9;
// An unknown answer is shown only when it is a short plain code.
constexpr size_t MAX_SHOWN_CODE = 8;

std::string trim(const std::string& s) {
    const char* ws = " \t\r\n";
    const auto a = s.find_first_not_of(ws);
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

std::vector<std::string> split(const std::string& s, char sep) {
    // Empty parts are kept: "a,,b" gives three, and an empty text gives one empty part. Callers
    // rely on this to count fields and to keep the places of broken records.
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// A whole non-negative number of at most nine digits.
std::optional<int> parseCount(const std::string& text) {
    const std::string s = trim(text);
    if (s.empty() || s.size() > MAX_DIGITS) return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

bool plainCode(const std::string& s) {
    if (s.empty() || s.size() > MAX_SHOWN_CODE) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

std::shared_ptr<engine::TextField> nameText(const std::string& name) {
    auto t = std::make_shared<engine::TextField>();
    t->setFormat({NAME_SIZE, true, NAME_COLOR, engine::TextAlign::Left});
    t->setAutoSize(engine::TextAutoSize::Left);
    t->setText(name);
    t->setMouseEnabled(false);
    return t;
}

// Puts `obj` at the place the marker `mark` of `clip` shows, named `name`, replacing an earlier one.
void placeAt(engine::DisplayObjectContainer& clip, const std::string& mark, const engine::DisplayObjectPtr& obj,
             const std::string& name) {
    // The name makes a repeated call replace instead of stack: a second score under "myMark" takes
    // the first one off. With no marker in the art the object keeps the position it had.
    if (auto old = clip.getChildByName(name)) old->removeFromParent();
    if (auto m = clip.getChildByName(mark)) obj->setPosition(m->x(), m->y());
    obj->setName(name);
    clip.addChild(obj);
}

void showFrame(const engine::DisplayObjectPtr& obj, int frame) {
    // A missing child arrives here as null and fails the cast just like one that is no movie clip,
    // so callers pass getChildByName results unchecked.
    if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(obj)) clip->gotoAndStop(frame);
}

// Frames count from 1 and levels from 0: level 0 shows frame 1, level 9 and above frame 10.
int chickFrame(int level) { return std::clamp(level, 0, RankUI::MAX_LEVEL) + 1; }
}  // namespace

// ---- the service's data ----

std::optional<RankUI::Record> RankUI::parseRecord(const std::string& text) {
    const auto f = split(text, ',');
    // A comma inside a nickname would make a fourth field, so such a record is refused whole. With
    // an acceptable name, "name,1200,12" gives score 1200 and level 9: a level too high is
    // clamped, a malformed one refused.
    if (f.size() != 3) return std::nullopt;
    Record r;
    r.name = trim(f[0]);
    if (!NewPlayerUI::validNickname(r.name)) return std::nullopt;
    const auto score = parseCount(f[1]);
    const auto level = parseCount(f[2]);
    if (!score || !level) return std::nullopt;
    r.score = *score;
    r.level = std::clamp(*level, 0, MAX_LEVEL);
    return r;
}

int RankUI::rankingScore(int aggregateScore, int level) {
    // Worked in 64 bits because the product can pass the int range before the cap. The division
    // cuts: 1005 at level 3 gives 1005 + 3015 / 10 = 1306. Negative input counts as 0.
    const int64_t s = std::max(0, aggregateScore);
    const int64_t total = s + s * std::max(0, level) / 10;
    return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

engine::HttpFields RankUI::Fields::list() const {
    engine::HttpFields out;
    // Unset fields are left out of the request. The lookup therefore carries userCode and mark
    // alone; nickName and lev join once a name is being uploaded.
    if (nickName) out.emplace_back("nickName", *nickName);
    if (userCode) out.emplace_back("userCode", *userCode);
    if (mark) out.emplace_back("mark", *mark);
    if (lev) out.emplace_back("lev", *lev);
    return out;
}

std::string RankUI::ensureUserCode() {
    // The install's own random id, made once: the service tells players apart by it, and it says
    // nothing about the device.
    const auto& ime = GameModel::getInstance().userVo.ime;
    if (ime && !ime->empty()) return *ime;
    std::random_device rd;
    std::string code;
    for (int i = 0; i < 4; ++i) {
        // Eight hex digits and the terminator. Four draws give 32 digits, and %08x keeps leading
        // zeros so the length is fixed.
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(rd()));
        code += part;
    }
    Game::getInstance().userData().writeIme(code);
    return code;
}

// ---- building ----

RankUI::RankUI() {
    std::string base = engine::settings().get(BASE_SETTING);
    while (!base.empty() && base.back() == '/') base.pop_back();
    HTTP_GETINFO = base + INFO_PATH;
    HTTP_UPLOAD = base + UPLOAD_PATH;
    HTTP_LIST = base + LIST_PATH;

    rank_ = engine::library().make(RANK);
    rank_->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    rank_->setVisible(false);
    addChild(rank_);
    showLoad();

    GameModel& model = GameModel::getInstance();
    // level_ comes first: the mark is worked out from the clamped level.
    level_ = std::clamp(model.getLevel(), 0, MAX_LEVEL);
    mark_ = rankingScore(model.aggregateScore(), level_);
    player_ = rank_->child<engine::MovieClip>("mc_player");
    mask_ = rank_->getChildByName("mc_mask");
    // With no such clip in the art an empty one takes its place, so the later steps use player_
    // without a check.
    if (!player_) {
        player_ = std::make_shared<engine::MovieClip>();
        rank_->addChild(player_);
    }
    placeAt(*player_, "mc_fenshu", NumUtils::showNum(mark_, SCORE_SPACING, NumUtils::FONT_2, "center", SCORE_SCALE),
            "myMark");
    showFrame(player_->getChildByName("mc_MYchick"), chickFrame(level_));
    if (auto badge = player_->getChildByName("mc_paiming")) badge->setVisible(false);

    holder_ = std::make_shared<engine::Sprite>();
    if (mask_) holder_->setPosition(mask_->x() + HOLDER_DX, mask_->y() + HOLDER_DY);
    rank_->addChild(holder_);

    if (auto close = rank_->getChildByName("btn_close"))
        connections_ += close->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) {
            SoundManager::playGameMusic("", SoundManager::SOUND_BTN_1);
            this->close();
        });

    // The reply handler given here serves the lookup; upload() and requestList() put their own in
    // its place.
    http_ =
        std::make_unique<HttpConnection>([this](const std::string& r) { onLookup(r); }, [this](int s) { onStatus(s); });
    fields_.userCode = ensureUserCode();
    fields_.mark = std::to_string(mark_);
    const std::string stored = model.userVo.playerName;
    if (!stored.empty()) {
        placeAt(*player_, "mc_name", nameText(stored), "name");
        player_->setInputEnabled(false);
        // A mark no higher than the one kept in markOnHTTP needs no upload: with 1200 kept, 1306
        // is sent first and 1200 goes straight to the list.
        if (mark_ > model.userVo.markOnHTTP) {
            fields_.nickName = stored;
            fields_.lev = std::to_string(level_);
            upload([this](const std::string&) { requestList(); });
        } else {
            requestList();
        }
    } else {
        http_->connect(HTTP_GETINFO, fields_.list());
    }
}

RankUI::~RankUI() {
    // Nothing of a request may reach a window that is gone.
    if (http_) http_->distory();
}

// ---- the requests and their replies ----

void RankUI::upload(HttpConnection::CompleteFunction then) {
    // One connection serves all the requests, so the handler must be set before connect() or the
    // reply would reach the previous step's.
    http_->completeFun = std::move(then);
    http_->connect(HTTP_UPLOAD, fields_.list());
}

void RankUI::requestList() {
    http_->completeFun = [this](const std::string& r) { onList(r); };
    http_->connect(HTTP_LIST, fields_.list());
}

void RankUI::onStatus(int status) {
    // Kept for onLookup, which shows it when a reply arrives well but cannot be read.
    lastStatus_ = status;
    if (status >= 200 && status <= 299) return;
    // A failed request: nothing of its reply is used (the connection hands no error body on).
    http_->distory();
    showError(DATA_ERROR_TEXT + std::to_string(status), [this] { close(); });
}

void RankUI::onLookup(const std::string& replyText) {
    const std::string reply = trim(replyText);
    // A reply without a comma holds no name and score pair and is taken as a player not yet
    // registered, not as an error.
    if (reply.empty() || reply.find(',') == std::string::npos) {
        openDialog();
        return;
    }
    const auto f = split(reply, ',');
    const std::string name = f.size() == 2 ? trim(f[0]) : "";
    const auto score = f.size() == 2 ? parseCount(f[1]) : std::nullopt;
    if (!NewPlayerUI::validNickname(name) || !score) {
        showError(DATA_ERROR_TEXT + std::to_string(lastStatus_), [this] { close(); });
        return;
    }
    UserData& data = Game::getInstance().userData();
    std::string nick = GameModel::getInstance().userVo.playerName;
    if (nick.empty()) {
        nick = name;
        data.writePlayerName(nick);
    }
    if (*score >= mark_) {
        drawOwnRow(level_, mark_, name);
        data.writePlayerName(name);
    }
    fields_.nickName = nick;
    fields_.lev = std::to_string(level_);
    upload([this](const std::string&) { requestList(); });
}

void RankUI::onUploadResult(const std::string& replyText) {
    const std::string reply = trim(replyText);
    // pendingName_ is stored after this answer and no other, so a refused nickname is never kept.
    if (reply == "1") {
        requestList();
        Game::getInstance().userData().writePlayerName(pendingName_);
        return;
    }
    pendingName_.clear();
    if (reply == "2" || reply == "3") {
        showError(reply == "2" ? TAKEN_TEXT : ILLEGAL_TEXT, [this] {
            removeLoad();
            openDialog();
        });
        return;
    }
    // "4", and any answer the service is not known to give, end the window.
    showError(SERVER_ERROR_TEXT + (plainCode(reply) ? reply : std::string("?")), [this] { close(); });
}

void RankUI::onList(const std::string& reply) {
    // A broken record keeps its slot as an empty one, so index + 1 stays the place: with the
    // second of three unreadable, the third is still third. Empty slots at the end are dropped.
    std::vector<std::optional<Record>> records;
    const std::string body = trim(reply);
    if (!body.empty())
        for (auto& part : split(body, ';')) records.push_back(parseRecord(part));
    while (!records.empty() && !records.back()) records.pop_back();  // a closing ";"

    const std::string stored = GameModel::getInstance().userVo.playerName;
    auto outside = player_->getChildByName("mc_weishangbang");
    auto badge = player_->getChildByName("mc_paiming");
    // Looks for the stored nickname. A record that does not match turns the outside mark on; a
    // match in the first 30 turns it off and ends the search, index 4 giving place 5. A match at
    // index 30 or later still updates the own row and the stored data, but shows no place.
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& rec = records[i];
        if (!rec || stored.empty() || rec->name != stored) {
            if (outside) outside->setVisible(true);
            continue;
        }
        drawOwnRow(rec->level, rec->score, rec->name);
        UserData& data = Game::getInstance().userData();
        data.writePlayerName(rec->name);
        data.writeMark(rec->score);
        if (i < static_cast<size_t>(LIST_ROWS)) {
            if (outside) outside->setVisible(false);
            showOwnPlace(static_cast<int>(i) + 1);
            break;
        }
        if (outside) outside->setVisible(true);
        if (badge) badge->setVisible(false);
        if (auto old = player_->getChildByName("myRank")) old->removeFromParent();
    }
    // The window is shown last, when the rows and the own place are complete and the cover is
    // gone.
    drawList(records);
    removeLoad();
    rank_->setVisible(true);
}

// ---- the nickname dialog ----

void RankUI::openDialog() {
    dropDialog();
    dialog_ = std::make_shared<NewPlayerUI>();
    dialog_->setName("newplayerUI");
    dialog_->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    dialog_->setScale(0);
    addChild(dialog_);
    // Grows out of the stage centre: at scale 0 it stands there, and in 0.2 seconds it moves to
    // the origin while reaching full size.
    scope_.tween(dialog_, OPEN_SECONDS, {{"x", 0}, {"y", 0}, {"scaleX", 1}, {"scaleY", 1}});
    dialogEvents_ += dialog_->addEventListener(NewPlayerUI::NEWPLAYER_CLOSE, [this](engine::Event&) { close(); });
    dialogEvents_ += dialog_->addEventListener(NewPlayerUI::NEWPLAYER_OPEN, [this](engine::Event& e) {
        const auto* info = dynamic_cast<InfoEvent*>(&e);
        const std::string* name = info ? info->objAs<std::string>() : nullptr;
        if (name) onNewPlayer(*name);
    });
}

void RankUI::onNewPlayer(const std::string& name) {
    // Listeners go first, so a second event cannot start another upload. The name is copied before
    // the dialog that sent it is dropped.
    dialogEvents_.clear();
    pendingName_ = name;
    fields_.nickName = name;
    fields_.lev = std::to_string(level_);
    upload([this](const std::string& r) { onUploadResult(r); });
    dropDialog();
}

void RankUI::dropDialog() {
    dialogEvents_.clear();
    if (dialog_) dialog_->removeFromParent();
    dialog_.reset();
}

// ---- covers ----

void RankUI::showLoad() {
    removeLoad();
    load_ = std::make_shared<LoadUI>();
    addChild(load_);
}

void RankUI::removeLoad() {
    if (load_) load_->removeFromParent();
    load_.reset();
}

void RankUI::showError(const std::string& text, std::function<void()> then) {
    // While one error is up later ones are dropped, along with their follow-ups; a closed window
    // shows none.
    if (failing_ || closed_) return;
    failing_ = true;
    showLoad();
    load_->setText(text);
    // Held by scope_, so close() cancels it. failing_ is lowered before the follow-up runs, so an
    // error raised there can be shown.
    scope_.delayedCall(ERROR_MS, [this, then = std::move(then)] {
        failing_ = false;
        removeLoad();
        then();
    });
}

// ---- the own row and the list ----

void RankUI::drawOwnRow(int level, int score, const std::string& name) {
    showFrame(player_->getChildByName("mc_MYchick"), chickFrame(level));
    placeAt(*player_, "mc_fenshu", NumUtils::showNum(score, SCORE_SPACING, NumUtils::FONT_2, "center", SCORE_SCALE),
            "myMark");
    placeAt(*player_, "mc_name", nameText(name), "name");
    player_->setInputEnabled(false);
}

void RankUI::showOwnPlace(int place) {
    auto badge = player_->getChildByName("mc_paiming");
    // Old digits go before any return, or a move from place 12 to place 2 would leave 12 over the
    // badge. Place 2 is badge frame 2 alone; place 12 is frame 4 with the digits on it.
    if (auto old = player_->getChildByName("myRank")) old->removeFromParent();
    if (!badge) return;
    badge->setVisible(true);
    if (place <= 3) {
        showFrame(badge, place);
        return;
    }
    showFrame(badge, PLAIN_BADGE);
    auto digits = NumUtils::showNum(place, PLACE_SPACING, RANK_FONT, "center", 1);
    digits->setPosition(badge->x(), badge->y());
    digits->setName("myRank");
    player_->addChild(digits);
}

std::shared_ptr<engine::Sprite> RankUI::makeRow(int r, const std::optional<Record>& rec) {
    auto row = std::make_shared<engine::Sprite>();
    auto clip = engine::library().make(HANG);
    row->addChild(clip);
    if (auto badge = clip->getChildByName("mc_paiming")) {
        // Row 2 shows frame 2; row 7 shows frame 4 with a 7 on it. The badge is drawn even when
        // the row has no record.
        showFrame(badge, std::min(r, PLAIN_BADGE));
        if (r >= PLAIN_BADGE) {
            auto digits = NumUtils::showNum(r, PLACE_SPACING, RANK_FONT, "center", 1);
            digits->setPosition(badge->x(), badge->y());
            digits->setName("rankNum");
            clip->addChild(digits);
        }
    }
    auto chick = clip->getChildByName("mc_chick");
    if (rec) {
        placeAt(*clip, "mc_name", nameText(rec->name), "name");
        showFrame(chick, chickFrame(rec->level));
        placeAt(*clip, "mc_fenshu",
                NumUtils::showNum(rec->score, SCORE_SPACING, NumUtils::FONT_2, "center", SCORE_SCALE), "score");
    } else if (chick) {
        chick->setVisible(false);
    }
    row->setInputEnabled(false);
    return row;
}

void RankUI::drawList(const std::vector<std::optional<Record>>& records) {
    if (area_) area_->removeFromParent();
    area_.reset();
    list_ = std::make_shared<engine::Sprite>();
    for (int r = 1; r <= LIST_ROWS; ++r) {
        auto row = makeRow(r, r <= static_cast<int>(records.size()) ? records[r - 1] : std::nullopt);
        // With a spacing of 123.65, y is -222.57 for row 1 and -98.92 for row 2.
        row->setPosition(row->width() / 2, (r - 1) * ROW_SPACING - ROW_SPACING * FIRST_ROW_OFFSET);
        list_->addChild(row);
    }
    const double maskY = mask_ ? mask_->y() : 0;
    // Measured before the sheet is added, so the sheet takes the size of the rows alone.
    const double w = list_->width(), h = list_->height();
    list_->setPosition(-w / 2, maskY);
    auto sheet = std::make_shared<engine::Sprite>();
    sheet->graphics().beginFill(0xFFFFFF, CATCH_ALPHA);
    sheet->graphics().drawRect(0, maskY, w, h);
    sheet->graphics().endFill();
    list_->addChild(sheet);
    // Without a mask there is nothing to scroll within; list_ is kept but not put on show.
    if (!mask_) return;
    area_ = std::make_shared<ScrollArea>(list_, mask_, ScrollArea::V, false);
    area_->setY(0);
    area_->setCacheAsBitmap(true);
    holder_->addChild(area_);
}

// ---- closing ----

void RankUI::close() {
    if (closed_) return;
    closed_ = true;
    auto keep = shared_from_this();  // the parent may hold the last reference
    http_->distory();
    scope_.clear();
    removeLoad();
    dropDialog();
    connections_.clear();
    // Focus moves while the window is still attached; after removeFromParent() there is no parent
    // to give it to.
    if (auto* s = stage())
        if (auto p = parentPtr()) s->setFocus(p);
    // Only the window goes: whatever else its layer holds stays.
    removeFromParent();
    GameModel::getInstance().currentStep = "startView";
}

}  // namespace zorvik
