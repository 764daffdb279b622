/*
 * Parses an SVG, gives the elements to be measured generated ids, hands the changed document to
 * librsvg and asks it for the ink of each id. measure() does this for texts, filled rectangles and
 * other shapes in one pass, and most of the public functions return a part of its result;
 * solidShapes makes a pass of its own with a wider choice of elements. The ids must be in place
 * before a Layout is built, since it serialises the document at that moment. Nothing is kept
 * between calls, and a picture that can't be parsed or laid out gives no measurements rather than
 * an error.
 */
#include "TextFit.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace zorvik::testing {

namespace {

// Descends into nested elements such as tspan and joins their text in document order, with nothing
// put between the pieces.
std::string plainText(const pugi::xml_node& n) {
    std::string out;
    for (auto& c : n.children()) {
        if (c.type() == pugi::node_pcdata) out += c.value();
        else out += plainText(c);
    }
    return out;
}

// The largest an icon beside a text is, in heights of the text's ink.
constexpr double ICON_EMS = 3;
// The least room between a text and an icon beside it (the text's measured ink leaves its outline
// out, which is this wide on the captions).
constexpr double ICON_GAP = 4;

// Reads the rectangle's own attributes only. A missing fill counts as black, which is SVG's
// default, and an opacity of exactly 0.5 still counts as filled.
bool filled(const pugi::xml_node& rect) {
    const std::string fill = rect.attribute("fill").as_string("#000");
    return fill != "none" && rect.attribute("opacity").as_double(1) >= 0.5;
}

}  // namespace

namespace {

// A picture as librsvg lays it out, for the extents of its elements by id.
class Layout {
public:
    Layout(const pugi::xml_document& doc, const Box& viewBox) : viewBox_(viewBox) {
        std::ostringstream s;
        doc.save(s);
        const std::string data = s.str();
        GError* err = nullptr;
        handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &err);
        // The error's text is dropped: a null handle is what marks the failure, and both operator
        // bool and extent() test for it.
        if (err) g_error_free(err);
    }
    ~Layout() {
        if (handle_) g_object_unref(handle_);
    }
    // The destructor gives up the handle's one reference, so a copy would release it twice.
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
    explicit operator bool() const { return handle_ != nullptr; }
    // The ink of the element with the id "#..." (of the whole picture for none), in the picture's
    // units; false when it paints nothing.
    bool extent(const char* id, Box& b) const {
        if (!handle_) return false;
        // A viewport as large as the viewBox keeps the scale at 1, so the ink comes back in the
        // picture's own units.
        const RsvgRectangle viewport{0, 0, viewBox_.w, viewBox_.h};
        RsvgRectangle ink{}, logical{};
        GError* e = nullptr;
        const bool ok = rsvg_handle_get_geometry_for_layer(handle_, id, &viewport, &ink, &logical, &e);
        if (e) g_error_free(e);
        // librsvg counts from the viewport's corner, so the viewBox's origin is added back: with a
        // viewBox starting at -70, ink reported at 10 stands at -60. The box is written even when
        // the result is false.
        b = {ink.x + viewBox_.x, ink.y + viewBox_.y, ink.width, ink.height};
        return ok && !b.empty();
    }

private:
    Box viewBox_;
    RsvgHandle* handle_ = nullptr;
};

// A picture parsed once with an id on every element that is measured: its texts, its filled
// rectangles and the shapes drawn beside its texts (the root's children that hold no text).
struct Measured {
    Box viewBox;
    // Texts and rectangles that paint nothing are left out, so an index here need not match the
    // number in the element's id.
    std::vector<SvgText> texts;
    std::vector<SvgRect> rects;
    std::vector<Box> shapes;
    Box painted;
};

// A presentation attribute as the element or the nearest group around it gives it.
std::string inherited(pugi::xml_node n, const char* name) {
    // The nearest element that has the attribute wins. The climb ends below the svg element, whose
    // own attributes are not read, and the result is empty when nobody sets it.
    for (; n && std::string(n.name()) != "svg"; n = n.parent())
        if (auto a = n.attribute(name)) return a.as_string();
    return "";
}

// Every node's place in document order, which is the order SVG paints in.
std::map<const void*, int> paintOrder(const pugi::xml_node& root) {
    // Keyed by the node's address inside the document, because xml_node is only a handle. Changing
    // attributes later doesn't disturb the numbers, but the document must outlive the map.
    std::map<const void*, int> out;
    int k = 0;
    struct Walker : pugi::xml_tree_walker {
        std::map<const void*, int>* out;
        int* k;
        bool for_each(pugi::xml_node& n) override {
            (*out)[n.internal_object()] = (*k)++;
            return true;
        }
    } walker;
    walker.out = &out;
    walker.k = &k;
    // traverse() is not const although this walker only reads. It visits the descendants and not
    // `root` itself, so the first child gets 0.
    const_cast<pugi::xml_node&>(root).traverse(walker);
    return out;
}

// Keeps a group that wraps a caption from being measured as a shape, as its extent would include
// the text itself.
bool holdsText(const pugi::xml_node& n) {
    if (std::string(n.name()) == "text") return true;
    for (auto& c : n.children())
        if (holdsText(c)) return true;
    return false;
}

Measured measure(const std::filesystem::path& file) {
    Measured m;
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) return m;
    auto root = doc.child("svg");
    std::istringstream vb(root.attribute("viewBox").as_string());
    vb >> m.viewBox.x >> m.viewBox.y >> m.viewBox.w >> m.viewBox.h;
    // These are handles into `doc`, so an id set through them is part of what Layout serialises.
    std::vector<pugi::xml_node> texts, rects, shapes;
    for (auto& x : root.select_nodes("//text")) texts.push_back(x.node());
    for (auto& x : root.select_nodes("//rect"))
        if (filled(x.node())) rects.push_back(x.node());
    for (auto& c : root.children()) {
        const std::string name = c.name();
        if (c.type() != pugi::node_element || name == "rect" || name == "defs" || name == "style" || holdsText(c))
            continue;
        shapes.push_back(c);
    }
    // Element i of a list becomes prefix + i, so texts[2] is later asked for as "#fit_t2". An
    // element is in one list only (shapes leave out rectangles and whatever holds text), so no
    // call overwrites an id given by another.
    auto name = [](std::vector<pugi::xml_node>& nodes, const char* prefix) {
        for (size_t i = 0; i < nodes.size(); ++i)
            nodes[i].remove_attribute("id"), nodes[i].append_attribute("id") = (prefix + std::to_string(i)).c_str();
    };
    name(texts, "fit_t");
    name(rects, "fit_r");
    name(shapes, "fit_s");
    const Layout layout(doc, m.viewBox);
    if (!layout) return m;
    auto extent = [&](const char* id, Box& b) { return layout.extent(id, b); };
    // The result may be ignored: when the picture paints nothing, the box keeps a size of zero.
    extent(nullptr, m.painted);
    auto measureAll = [&](size_t count, const char* prefix, std::vector<Box>& into) {
        for (size_t i = 0; i < count; ++i) {
            Box b;
            if (extent(("#" + std::string(prefix) + std::to_string(i)).c_str(), b)) into.push_back(b);
        }
    };
    auto order = paintOrder(root);
    for (size_t i = 0; i < rects.size(); ++i) {
        SvgRect r{{}, rects[i].attribute("fill").as_string("#000"), order[rects[i].internal_object()]};
        if (extent(("#fit_r" + std::to_string(i)).c_str(), r.box)) m.rects.push_back(r);
    }
    measureAll(shapes.size(), "fit_s", m.shapes);
    for (size_t i = 0; i < texts.size(); ++i) {
        SvgText t;
        t.text = plainText(texts[i]);
        t.fill = inherited(texts[i], "fill");
        if (t.fill.empty()) t.fill = "#000000";
        const std::string stroke = inherited(texts[i], "stroke");
        if (!stroke.empty() && stroke != "none") t.outline = stroke;
        t.size = std::atof(inherited(texts[i], "font-size").c_str());
        const std::string weight = inherited(texts[i], "font-weight");
        // Weights are names or numbers; a name such as "normal" reads as 0 and so is not bold.
        t.bold = weight == "bold" || std::atoi(weight.c_str()) >= 700;
        t.order = order[texts[i].internal_object()];
        if (!extent(("#fit_t" + std::to_string(i)).c_str(), t.ink)) continue;
        t.panel = m.viewBox;
        const double cx = t.ink.x + t.ink.w / 2, cy = t.ink.y + t.ink.h / 2;
        // Starting from the picture's area means a rectangle as large as the picture is no panel.
        // Of several under the text's middle the smallest wins: a 120 x 40 plate (4800) beats a
        // 140 x 100 band (14000).
        double best = m.viewBox.w * m.viewBox.h;
        for (auto& [r, fill, at] : m.rects)
            if (cx >= r.x && cx <= r.right() && cy >= r.y && cy <= r.bottom() && r.w * r.h < best) {
                best = r.w * r.h;
                t.panel = r;
                t.onPanel = true;
            }
        m.texts.push_back(t);
    }
    return m;
}

}  // namespace

std::vector<SvgText> measureTexts(const std::filesystem::path& file, Box& viewBox) {
    auto m = measure(file);
    viewBox = m.viewBox;
    return m.texts;
}

Box paintedExtent(const std::filesystem::path& file) { return measure(file).painted; }

std::vector<SvgRect> filledRects(const std::filesystem::path& file) { return measure(file).rects; }

std::vector<SvgRect> solidShapes(const std::filesystem::path& file) {
    std::vector<SvgRect> out;
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) return out;
    auto root = doc.child("svg");
    Box vb;
    std::istringstream in(root.attribute("viewBox").as_string());
    in >> vb.x >> vb.y >> vb.w >> vb.h;
    const auto order = paintOrder(root);
    std::vector<pugi::xml_node> shapes;
    for (auto& x : root.select_nodes("//rect|//circle|//ellipse|//path|//polygon")) {
        auto n = x.node();
        bool hidden = false;
        // Shapes inside these elements are definitions, not drawn where they stand.
        for (auto p = n.parent(); p; p = p.parent())
            hidden = hidden || std::string(p.name()) == "defs" || std::string(p.name()) == "clipPath" ||
                     std::string(p.name()) == "mask";
        // Only fills written as "#..." pass: "none", colour names and "url(#...)" gradients are
        // left out. Unlike in filled(), a missing fill is not taken as black.
        const std::string fill = inherited(n, "fill");
        if (hidden || fill.empty() || fill[0] != '#' || n.attribute("opacity").as_double(1) < 0.5 ||
            n.attribute("fill-opacity").as_double(1) < 0.5)
            continue;
        n.remove_attribute("id");
        n.append_attribute("id") = ("fit_g" + std::to_string(shapes.size())).c_str();
        shapes.push_back(n);
    }
    // No check is needed here: after a failed layout each extent() is false and the list stays
    // empty.
    const Layout layout(doc, vb);
    for (size_t i = 0; i < shapes.size(); ++i) {
        Box b;
        if (layout.extent(("#fit_g" + std::to_string(i)).c_str(), b))
            out.push_back({b, inherited(shapes[i], "fill"), order.at(shapes[i].internal_object())});
    }
    return out;
}

// `slack` applies to the picture and panel checks; the icon check goes by ICON_GAP alone. One text
// can give several lines.
std::vector<std::string> textFitProblems(const std::filesystem::path& file, double slack) {
    std::vector<std::string> out;
    Box vb;
    auto say = [&](const SvgText& t, const char* what, double by) {
        char amount[32];
        std::snprintf(amount, sizeof amount, "%.1f", by);
        out.push_back(file.filename().string() + ": \"" + t.text + "\" runs " + what + " by " + amount);
    };
    const auto m = measure(file);
    vb = m.viewBox;
    for (auto& t : m.texts) {
        // A button's caption and the icon beside it (no bigger than a few letters, its middle
        // outside the text) with no room between them: the two read as one blot.
        const bool caption = file.filename().string().ends_with("_label.svg");
        for (auto& shape : caption ? m.shapes : std::vector<Box>{}) {
            const double cx = shape.x + shape.w / 2, cy = shape.y + shape.h / 2;
            const bool icon = shape.w <= ICON_EMS * t.ink.h && shape.h <= ICON_EMS * t.ink.h;
            const bool beside = cx < t.ink.x || cx > t.ink.right() || cy < t.ink.y || cy > t.ink.bottom();
            // A negative overlap is a gap, and the wider of the two directions counts. An icon 2
            // units to the left at the same height gives 2 and is reported by 2.0; one that
            // overlaps by 3 across and 10 down gives -3, reported by 7.0.
            const double gap = std::max(-t.ink.overlapX(shape), -t.ink.overlapY(shape));
            if (icon && beside && gap < ICON_GAP) say(t, "into the icon beside it", ICON_GAP - gap);
        }
        // The largest overrun of the four edges, negative while the ink is inside: ink ending at
        // 103 in a picture ending at 100 gives 3.
        const double outOfPicture =
            std::max({vb.x - t.ink.x, t.ink.right() - vb.right(), vb.y - t.ink.y, t.ink.bottom() - vb.bottom()});
        if (outOfPicture > slack) say(t, "out of its picture (clipped)", outOfPicture);
        if (t.onPanel) {
            // Only the left and right edges count against a panel, not its height.
            const double over = std::max(t.panel.x - t.ink.x, t.ink.right() - t.panel.right());
            if (over > slack) say(t, "over its panel", over);
        }
    }
    return out;
}

}  // namespace zorvik::testing
