/*
 * Keeps one table from class name to factory, filled by registrations and then by init(), and read
 * whenever something is made by name.
 */
#include "game/define/Define.h"

#include <engine/Library.h>

#include "game/model/xml/GameXml.h"
#include "game/ui/placeholder/PlaceholderGame.h"

#include <map>
#include <memory>

namespace zorvik {

namespace {
// Made on first use, because Registration objects in other source files may run during static
// initialisation, before an ordinary global here would be ready.
std::map<std::string, Define::Factory>& table() {
    static std::map<std::string, Define::Factory> t;
    return t;
}
}  // namespace

void Define::registerClass(const std::string& name, Factory factory) { table()[name] = std::move(factory); }

bool Define::has(const std::string& name) { return table().count(name) != 0; }

engine::DisplayObjectPtr Define::make(const std::string& name) {
    auto it = table().find(name);
    // An empty factory can be entered too, and calling it would throw, so it counts as a missing
    // name.
    if (it == table().end() || !it->second) return nullptr;
    return it->second();
}

Define::Factory Define::factory(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? Factory() : it->second;
}

std::vector<std::string> Define::names() {
    std::vector<std::string> out;
    for (auto& [name, f] : table()) out.push_back(name);
    return out;
}

void Define::init() {
    // The selection cards, made by "com.mc." and the card's icon.
    for (auto game : GameXml::getInstance().getXml().children("game")) {
        const std::string card = std::string("com.mc.") + game.attribute("icon").as_string();
        if (!has(card)) registerClass(card, [card] { return engine::library().make(card); });
    }
    // Games whose own class is not in the program yet play as a stand-in, so every card leads somewhere.
    for (auto game : GameXml::getInstance().getXml().children("game")) {
        const std::string source = game.attribute("source").as_string();
        const int code = game.attribute("code").as_int();
        if (source.empty() || source == "null" || has(source)) continue;
        registerClass(source, [code] { return std::make_shared<PlaceholderGame>(code); });
    }
}

}  // namespace zorvik
