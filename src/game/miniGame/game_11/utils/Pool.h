#pragma once
// game_11's pool of road segments (plain containers with their two lane dividers), kept for the
// whole run so that segments pushed in one round serve the next. Stand-in until the shared pool
// lands: last in, first out; an empty pool makes a new object through the class table.
#include <engine/Sprite.h>

#include "game/define/Define.h"
#include "main/Singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvik::game_11 {

class Pool : public Singleton<Pool> {
public:
    Pool() : Singleton<Pool>(nullptr) {}
    void push(std::shared_ptr<engine::Sprite> object) {
        if (object) objPoolDict_.push_back(std::move(object));
    }
    std::shared_ptr<engine::Sprite> pop(const std::string& className) {
        if (objPoolDict_.empty()) return std::dynamic_pointer_cast<engine::Sprite>(Define::make(className));
        auto top = std::move(objPoolDict_.back());
        objPoolDict_.pop_back();
        return top;
    }
    size_t size() const { return objPoolDict_.size(); }

private:
    std::vector<std::shared_ptr<engine::Sprite>> objPoolDict_;
};

}  // namespace zorvik::game_11
