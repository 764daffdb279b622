#include "game/define/Define.h"

#include <map>

namespace zorvik {

namespace {
std::map<std::string, Define::Factory>& table() {
    static std::map<std::string, Define::Factory> t;
    return t;
}
}  // namespace

void Define::registerClass(const std::string& name, Factory factory) { table()[name] = std::move(factory); }

bool Define::has(const std::string& name) { return table().count(name) != 0; }

engine::DisplayObjectPtr Define::make(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end() || !it->second) return nullptr;
    return it->second();
}

std::vector<std::string> Define::names() {
    std::vector<std::string> out;
    for (auto& [name, f] : table()) out.push_back(name);
    return out;
}

void Define::init() {}

}  // namespace zorvik
