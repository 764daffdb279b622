/*
 * Reads what a display tree shows, for checks that look at the stage as a player does. One walk
 * gathers the texts of text fields and of pictures with their boxes, another joins the painted
 * extents of pictures into one box; text fields add nothing to the second. Both go depth first,
 * carry the product of the alphas down and map picture coordinates through each object's
 * concatenated matrix. A separate check decodes UTF-8 to find Chinese, Japanese or Korean
 * characters.
 */
#include "StageTexts.h"

#include <engine/Art.h>
#include <engine/Stage.h>
#include <engine/TextField.h>

#include <map>

namespace zorvik::testing {

namespace {

Box toBox(const engine::Rectangle& r) { return {r.x, r.y, r.width, r.height}; }

void visit(const engine::DisplayObject& o, double alpha, std::map<std::string, std::vector<SvgText>>& measured,
           std::vector<StageText>& out) {
    // Alpha multiplies down the tree: 0.1 on a parent and 0.05 on its child give 0.005, so the
    // child and everything under it are skipped.
    alpha *= o.alpha();
    if (!o.visible() || alpha <= 0.01) return;
    if (auto* field = dynamic_cast<const engine::TextField*>(&o)) {
        if (!field->text().empty()) out.push_back({field->text(), stageBox(o), &o});
    }
    if (auto* pic = dynamic_cast<const engine::ArtPicture*>(&o)) {
        const auto world = o.concatenatedMatrix();
        for (auto& ref : pic->pictures()) {
            if (!ref.art) continue;
            const auto file = ref.art->file().string();
            // Each file is measured once per stageTexts call; later pictures of the same file
            // reuse the entry.
            auto [it, fresh] = measured.try_emplace(file);
            if (fresh) {
                Box vb;
                it->second = measureTexts(file, vb);
            }
            for (auto& t : it->second) {
                // The picture's offset is in the object's own coordinates, so it is added before
                // the matrix: at scale 2, ink at 5 with offset 10 lands at 30, not 20.
                const engine::Rectangle local{t.ink.x + ref.x, t.ink.y + ref.y, t.ink.w, t.ink.h};
                out.push_back({t.text, toBox(world.apply(local)), &o});
            }
        }
    }
    if (auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
        for (auto& kid : c->children()) visit(*kid, alpha, measured, out);
}

}  // namespace

// Each result keeps a plain pointer to the object it came from, so it must not outlive the tree.
std::vector<StageText> stageTexts(const engine::DisplayObject& root) {
    std::map<std::string, std::vector<SvgText>> measured;
    std::vector<StageText> out;
    visit(root, 1, measured, out);
    return out;
}

namespace {

void paint(const engine::DisplayObject& o, double alpha, Box& into) {
    alpha *= o.alpha();
    if (!o.visible() || alpha <= 0.01) return;
    if (auto* pic = dynamic_cast<const engine::ArtPicture*>(&o)) {
        const auto world = o.concatenatedMatrix();
        for (auto& ref : pic->pictures()) {
            if (!ref.art) continue;
            const Box p = paintedExtent(ref.art->file());
            if (p.empty()) continue;
            const auto r = world.apply(engine::Rectangle{p.x + ref.x, p.y + ref.y, p.w, p.h});
            const Box b = toBox(r);
            // An empty box means nothing has been joined yet; joining with it would pull the
            // result towards its own corner.
            if (into.empty()) {
                into = b;
                continue;
            }
            const double l = std::min(into.x, b.x), t = std::min(into.y, b.y);
            into = {l, t, std::max(into.right(), b.right()) - l, std::max(into.bottom(), b.bottom()) - t};
        }
    }
    if (auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
        for (auto& kid : c->children()) paint(*kid, alpha, into);
}

}  // namespace

Box paintedBox(const engine::DisplayObject& root) {
    Box out;
    paint(root, 1, out);
    return out;
}

// Bounds are taken in the space of the topmost ancestor, so an object outside the stage is
// measured against its own detached tree.
Box stageBox(const engine::DisplayObject& o) {
    const engine::DisplayObject* top = &o;
    while (top->parent()) top = top->parent();
    return toBox(o.getBounds(top));
}

bool hasCjk(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = c;
        size_t len = 1;
        // The lead byte gives the length and the top bits: E9 80 80 starts as 9 and becomes
        // 0x9000, an ideograph.
        if (c >= 0xF0) cp = c & 0x07, len = 4;
        else if (c >= 0xE0) cp = c & 0x0F, len = 3;
        else if (c >= 0xC0) cp = c & 0x1F, len = 2;
        // A sequence cut off by the end of the string is decoded from the bytes there are.
        for (size_t k = 1; k < len && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += len;
        // CJK punctuation, kana, the unified ideographs and their extension A, Hangul syllables, the
        // compatibility ideographs and the full-width forms.
        if ((cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
            (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF))
            return true;
    }
    return false;
}

}  // namespace zorvik::testing
