// Fonts for text fields: fontconfig finds the files; SDL2_ttf opens each once and sets it to the
// pixel size asked for.
#include <SDL.h>
#include <SDL_ttf.h>
#include <engine/TextField.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "text/Fonts.h"

namespace engine {
namespace detail::fonts {

namespace {

constexpr uint32_t CJK_PROBE = 0x9E21;  // 鸡

struct Face {
    std::string file;
    int index = 0;
    bool synthBold = false;  // no bold file: SDL_ttf emboldens the regular one
};

struct State {
    bool looked = false;
    unsigned generation = 0;
    bool ok = false;
    std::string forcedFile;
    Face faces[2];  // regular, bold
    // One open font per face, set to the pixel size last asked for. Each font opened holds its own
    // parsed copy of the face (half a megabyte and more for the CJK one), and text is drawn at every size
    // its scale passes through (a score that pops, a page that zooms in): a font per size would
    // keep megabytes for sizes seen once.
    TTF_Font* open[2] = {nullptr, nullptr};
    int openPx[2] = {0, 0};

    ~State() { closeAll(); }
    void closeAll() {
        for (auto*& f : open) {
            if (f) TTF_CloseFont(f);
            f = nullptr;
        }
        if (TTF_WasInit()) TTF_Quit();
    }
};

State& state() {
    static State s;
    return s;
}

bool matchFace(bool bold, Face& out, bool& cjk) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK SC"));
    if (!pat) return false;
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return false;
    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR;
    FcCharSet* chars = nullptr;
    bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
    if (found) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        cjk = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, CJK_PROBE);
        out.file = reinterpret_cast<const char*>(file);
        out.index = index;
        out.synthBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    }
    FcPatternDestroy(match);
    return found;
}

bool ensure() {
    State& s = state();
    if (s.looked) return s.ok;
    s.looked = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::fprintf(stderr, "text: SDL_ttf does not start (%s); text fields draw nothing\n", TTF_GetError());
        return false;
    }
    if (!s.forcedFile.empty()) {
        s.faces[0] = Face{s.forcedFile, 0, false};
        s.faces[1] = Face{s.forcedFile, 0, true};
    } else {
        bool cjk = false, cjkBold = false;
        if (!FcInit() || !matchFace(false, s.faces[0], cjk)) {
            std::fprintf(stderr, "text: fontconfig finds no font; text fields draw nothing\n");
            return false;
        }
        if (!matchFace(true, s.faces[1], cjkBold)) s.faces[1] = Face{s.faces[0].file, s.faces[0].index, true};
        if (!cjk)
            std::fprintf(stderr,
                         "text: no font with Chinese glyphs (install fonts-noto-cjk); using %s, Chinese text shows "
                         "as boxes\n",
                         s.faces[0].file.c_str());
    }
    TTF_Font* probe = TTF_OpenFontIndex(s.faces[0].file.c_str(), 12, s.faces[0].index);
    if (!probe) {
        std::fprintf(stderr, "text: cannot open the font %s (%s); text fields draw nothing\n", s.faces[0].file.c_str(),
                     TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    s.ok = true;
    return true;
}

TTF_Font* font(int px, bool bold) {
    if (!ensure() || px <= 0) return nullptr;
    State& s = state();
    const int style = bold ? 1 : 0;
    TTF_Font*& f = s.open[style];
    if (f && s.openPx[style] == px) return f;
    // Setting the size goes through the same path as opening at that size: the same glyphs.
    if (f && TTF_SetFontSize(f, px) == 0) {
        s.openPx[style] = px;
        return f;
    }
    if (f) TTF_CloseFont(f);
    const Face& face = s.faces[style];
    f = TTF_OpenFontIndex(face.file.c_str(), px, face.index);
    if (!f && bold) {  // a bold file that does not open: embolden the regular one
        f = TTF_OpenFontIndex(s.faces[0].file.c_str(), px, s.faces[0].index);
        if (f) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    } else if (f && face.synthBold) {
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    s.openPx[style] = px;
    return f;
}

}  // namespace

bool available() { return ensure(); }

double measure(std::string_view utf8, int px, bool bold) {
    TTF_Font* f = font(px, bold);
    if (!f || utf8.empty()) return 0;
    int w = 0, h = 0;
    const std::string s(utf8);
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool render(std::string_view utf8, int px, bool bold, Coverage& out) {
    TTF_Font* f = font(px, bold);
    if (!f || utf8.empty()) return false;
    const std::string s(utf8);
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surf);
    if (!argb) return false;
    out.width = argb->w;
    out.height = argb->h;
    out.ascent = TTF_FontAscent(f);
    out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) out.alpha[static_cast<size_t>(y) * out.width + x] = row[x] >> 24;
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

bool hasGlyph(uint32_t codePoint, bool bold) {
    TTF_Font* f = font(12, bold);
    return f && TTF_GlyphIsProvided32(f, codePoint);
}

unsigned generation() { return state().generation; }

std::string fontFile(bool bold) { return ensure() ? state().faces[bold ? 1 : 0].file : std::string(); }

}  // namespace detail::fonts

void text::useFontFile(std::string path) {
    auto& s = detail::fonts::state();
    s.closeAll();
    s.looked = false;
    s.ok = false;
    s.faces[0] = s.faces[1] = {};
    s.forcedFile = std::move(path);
    ++s.generation;
}

}  // namespace engine
