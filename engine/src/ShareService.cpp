/*
 * Keeps the latest share request and answers it through the runtime's posted tasks, so share
 * returns before listeners hear the answer.
 */
#include <engine/Runtime.h>
#include <engine/ShareService.h>

#include "ServiceSlot.h"

namespace engine {

void ShareService::share(int platform, ShareRecord record) {
    last_ = std::move(record);
    lastPlatform_ = platform;
    // The answer is chosen now but delivered later; the weak pointer lets the service be replaced
    // meanwhile, and then nothing is sent if it is gone.
    Runtime::current().post([weak = weak_from_this(), answer = answerFor(platform)]() mutable {
        if (auto self = weak.lock()) self->dispatchEvent(answer);
    });
}

namespace {
struct MakeShare {
    std::shared_ptr<ShareService> operator()(Runtime&) const { return std::make_shared<ShareService>(); }
};
using ShareSlot = detail::ServiceSlot<ShareService, MakeShare>;
}  // namespace

ShareService& shareService() { return *Runtime::current().service<ShareSlot>().impl; }

void setShareService(std::shared_ptr<ShareService> service) {
    Runtime::current().service<ShareSlot>().impl = std::move(service);
}

}  // namespace engine
