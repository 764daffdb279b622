#pragma once
// The online ranking window: the top thirty players by total score from the ranking service and
// the player's own row (place, level chick, nickname, score). On first use it registers a nickname
// through the nickname dialog; it uploads the player's score when it has grown; a loading cover
// hides the wait and shows the error texts. Every reply is checked before anything is drawn or
// stored from it, and any failure ends at the window closing, so the cover never stays up.
//
// The service lives at the installation's setting "ranking.baseUrl" (scheme, host and port; empty
// unless set, and then every request fails at once with status 0).
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Time.h>

#include "data/HttpConnection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {

class LoadUI;
class NewPlayerUI;
class ScrollArea;

class RankUI : public engine::Sprite {
public:
    static constexpr const char* BASE_SETTING = "ranking.baseUrl";
    static constexpr const char* INFO_PATH = "/qvtr/info.jsp";
    static constexpr const char* UPLOAD_PATH = "/qvtr/upload.jsp";
    static constexpr const char* LIST_PATH = "/qvtr/list.jsp";

    static constexpr const char* TAKEN_TEXT = "该昵称已被注册！";
    static constexpr const char* ILLEGAL_TEXT = "请不要使用非法昵称！~";
    static constexpr const char* SERVER_ERROR_TEXT = "服务器连接错误,错误码: ";
    static constexpr const char* DATA_ERROR_TEXT = "温馨提示:数据异常！错误代码：";

    static constexpr int LIST_ROWS = 30;
    static constexpr double ROW_SPACING = 123.65;
    static constexpr double ERROR_MS = 1000;
    static constexpr double OPEN_SECONDS = 0.2;
    static constexpr int MAX_LEVEL = 9;

    // One record of the service's list.
    struct Record {
        std::string name;
        int score = 0;
        int level = 0;  // clamped into 0..MAX_LEVEL
    };
    // A list record "nickname,score,level", or nothing when it is not one.
    static std::optional<Record> parseRecord(const std::string& text);
    // The start screen's total score: S + S x level / 10, cut to an integer.
    static int rankingScore(int aggregateScore, int level);

    std::string HTTP_GETINFO;
    std::string HTTP_UPLOAD;
    std::string HTTP_LIST;

    // Builds the window and sends its first request at once.
    RankUI();
    ~RankUI() override;

    // Ends every request, takes the cover and the window away, gives the focus back to the parent
    // and the step back to the start screen. Safe to call more than once.
    void close();

    // For tests.
    const engine::MovieClipPtr& rank() const { return rank_; }
    const std::shared_ptr<engine::Sprite>& list() const { return list_; }
    const std::shared_ptr<ScrollArea>& scrollArea() const { return area_; }
    const std::shared_ptr<LoadUI>& loadUI() const { return load_; }
    const std::shared_ptr<NewPlayerUI>& newPlayerUI() const { return dialog_; }
    HttpConnection& connection() { return *http_; }
    bool closed() const { return closed_; }
    int mark() const { return mark_; }
    int level() const { return level_; }

private:
    struct Fields {
        std::optional<std::string> nickName, userCode, mark, lev;
        engine::HttpFields list() const;
    };
    static std::string ensureUserCode();
    void onStatus(int status);
    void onLookup(const std::string& reply);
    void onUploadResult(const std::string& reply);
    void onList(const std::string& reply);
    void upload(HttpConnection::CompleteFunction then);
    void requestList();
    void openDialog();
    void onNewPlayer(const std::string& name);
    void dropDialog();
    // A cover showing `text`; after a second it goes and `then` runs.
    void showError(const std::string& text, std::function<void()> then);
    void showLoad();
    void removeLoad();
    void drawOwnRow(int level, int score, const std::string& name);
    void showOwnPlace(int place);
    void drawList(const std::vector<std::optional<Record>>& records);
    std::shared_ptr<engine::Sprite> makeRow(int r, const std::optional<Record>& rec);

    engine::MovieClipPtr rank_;
    engine::MovieClipPtr player_;
    engine::DisplayObjectPtr mask_;
    std::shared_ptr<engine::Sprite> holder_;
    std::shared_ptr<engine::Sprite> list_;
    std::shared_ptr<ScrollArea> area_;
    std::shared_ptr<LoadUI> load_;
    std::shared_ptr<NewPlayerUI> dialog_;
    std::string pendingName_;
    Fields fields_;
    std::unique_ptr<HttpConnection> http_;
    int level_ = 0;
    int mark_ = 0;
    int lastStatus_ = 0;
    bool failing_ = false;
    bool closed_ = false;
    engine::Connections dialogEvents_;
    engine::Connections connections_;
    engine::Scope scope_;
};

}  // namespace zorvik
