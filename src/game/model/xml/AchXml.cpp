#include "game/model/xml/AchXml.h"

#include <engine/Content.h>

#include <pugixml.hpp>

#include <string>

namespace zorvik {

AchXml::AchXml() {
    pugi::xml_document doc = engine::content::xml(DOCUMENT);
    for (auto ach : doc.child("root").children("ach")) {
        AchState s;
        s.code = ach.attribute("code").as_int();
        s.des = ach.attribute("des").as_string();
        // The clips show an achievement under its code's label, whatever the list says.
        s.icon = "ach_" + std::to_string(s.code);
        all_.push_back(std::move(s));
    }
}

}  // namespace zorvik
