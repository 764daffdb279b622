#include "TextFit.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace zorvik::testing {

namespace {

std::string plainText(const pugi::xml_node& n) {
    std::string out;
    for (auto& c : n.children()) {
        if (c.type() == pugi::node_pcdata) out += c.value();
        else out += plainText(c);
    }
    return out;
}

bool filled(const pugi::xml_node& rect) {
    const std::string fill = rect.attribute("fill").as_string("#000");
    return fill != "none" && rect.attribute("opacity").as_double(1) >= 0.5;
}

}  // namespace

std::vector<SvgText> measureTexts(const std::filesystem::path& file, Box& viewBox) {
    std::vector<SvgText> out;
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) return out;
    auto root = doc.child("svg");
    std::istringstream vb(root.attribute("viewBox").as_string());
    vb >> viewBox.x >> viewBox.y >> viewBox.w >> viewBox.h;
    std::vector<pugi::xml_node> texts, rects;
    for (auto& x : root.select_nodes("//text")) texts.push_back(x.node());
    if (texts.empty()) return out;
    for (auto& x : root.select_nodes("//rect"))
        if (filled(x.node())) rects.push_back(x.node());
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i].remove_attribute("id"), texts[i].append_attribute("id") = ("fit_t" + std::to_string(i)).c_str();
    for (size_t i = 0; i < rects.size(); ++i)
        rects[i].remove_attribute("id"), rects[i].append_attribute("id") = ("fit_r" + std::to_string(i)).c_str();
    std::ostringstream s;
    doc.save(s);
    const std::string data = s.str();
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &err);
    if (!h) {
        if (err) g_error_free(err);
        return out;
    }
    const RsvgRectangle viewport{0, 0, viewBox.w, viewBox.h};
    auto extent = [&](const std::string& id, Box& b) {
        RsvgRectangle ink{}, logical{};
        GError* e = nullptr;
        const bool ok = rsvg_handle_get_geometry_for_layer(h, ("#" + id).c_str(), &viewport, &ink, &logical, &e);
        if (e) g_error_free(e);
        b = {ink.x + viewBox.x, ink.y + viewBox.y, ink.width, ink.height};
        return ok;
    };
    std::vector<Box> rectBoxes(rects.size());
    for (size_t i = 0; i < rects.size(); ++i) extent("fit_r" + std::to_string(i), rectBoxes[i]);
    for (size_t i = 0; i < texts.size(); ++i) {
        SvgText t;
        t.text = plainText(texts[i]);
        if (!extent("fit_t" + std::to_string(i), t.ink) || t.ink.w <= 0) continue;
        t.panel = viewBox;
        const double cx = t.ink.x + t.ink.w / 2, cy = t.ink.y + t.ink.h / 2;
        double best = viewBox.w * viewBox.h;
        for (auto& r : rectBoxes)
            if (cx >= r.x && cx <= r.right() && cy >= r.y && cy <= r.bottom() && r.w * r.h < best) {
                best = r.w * r.h;
                t.panel = r;
                t.onPanel = true;
            }
        out.push_back(t);
    }
    g_object_unref(h);
    return out;
}

std::vector<std::string> textFitProblems(const std::filesystem::path& file, double slack) {
    std::vector<std::string> out;
    Box vb;
    auto say = [&](const SvgText& t, const char* what, double by) {
        char amount[32];
        std::snprintf(amount, sizeof amount, "%.1f", by);
        out.push_back(file.filename().string() + ": \"" + t.text + "\" runs " + what + " by " + amount);
    };
    for (auto& t : measureTexts(file, vb)) {
        const double outOfPicture =
            std::max({vb.x - t.ink.x, t.ink.right() - vb.right(), vb.y - t.ink.y, t.ink.bottom() - vb.bottom()});
        if (outOfPicture > slack) say(t, "out of its picture (clipped)", outOfPicture);
        if (t.onPanel) {
            const double over = std::max(t.panel.x - t.ink.x, t.ink.right() - t.panel.right());
            if (over > slack) say(t, "over its panel", over);
        }
    }
    return out;
}

}  // namespace zorvik::testing
