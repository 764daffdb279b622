#pragma once
// A social-sharing service. This desktop has none: its stand-in keeps the last share record it was
// handed and answers every share, at the next loop turn, with a StatusEvent whose code is
// UNAVAILABLE and whose level is the platform number it was asked for.
#include <engine/EventDispatcher.h>
#include <engine/StatusEvent.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {

// Fields in the order the caller gave them.
using ShareRecord = nlohmann::ordered_json;

// Make implementations with std::make_shared: answers are delivered only while the object lives.
class ShareService : public EventDispatcher, public std::enable_shared_from_this<ShareService> {
public:
    static constexpr const char* UNAVAILABLE = "share.unavailable";

    virtual void share(int platform, ShareRecord record);
    const std::optional<ShareRecord>& lastShare() const { return last_; }
    int lastPlatform() const { return lastPlatform_; }

protected:
    // The answer to a share; the stand-in says it is unavailable.
    virtual StatusEvent answerFor(int platform) const { return StatusEvent(UNAVAILABLE, std::to_string(platform)); }

private:
    std::optional<ShareRecord> last_;
    int lastPlatform_ = -1;
};

// A service whose answer tests choose.
class ScriptedShareService : public ShareService {
public:
    void setAnswer(std::string code, std::string level) {
        code_ = std::move(code);
        level_ = std::move(level);
    }

protected:
    StatusEvent answerFor(int platform) const override {
        return code_.empty() ? ShareService::answerFor(platform) : StatusEvent(code_, level_);
    }

private:
    std::string code_, level_;
};

// The current runtime's sharing service: made on first use (the stand-in above).
ShareService& shareService();
void setShareService(std::shared_ptr<ShareService> service);

}  // namespace engine
