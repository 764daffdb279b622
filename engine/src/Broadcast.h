#pragma once
// Events every listening dispatcher receives, whether or not it is on the stage: enterFrame,
// activate and deactivate.
#include <engine/Event.h>
#include <engine/EventDispatcher.h>

#include <memory>
#include <string>

namespace engine::detail {

struct ListenerTable;
bool tableListens(const ListenerTable& t, const std::string& type);
EventDispatcher* tableOwner(const ListenerTable& t);

bool isBroadcastType(const std::string& type);
void registerBroadcast(const std::shared_ptr<ListenerTable>& table);
// Sends a fresh event of `type` to every live dispatcher that listens to it, in the order they first
// registered. Dispatchers that register during the broadcast are not reached by it, nor is `except`
// (one that has just been sent the event directly).
void broadcast(const std::string& type, const EventDispatcher* except = nullptr);

}  // namespace engine::detail
