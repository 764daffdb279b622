/*
 * Loads symbols from JSON files under a root folder and builds movie clips from them. A linkage
 * name is checked, turned into a path and parsed into a Symbol with its layers, labels and
 * actions, which is then cached together with its pictures. A name that cannot be loaded gets a
 * cached placeholder and one warning instead of an exception. Clips come from a bound factory or
 * straight from the symbol, and nested symbols come back through the same path. The caches, the
 * bindings and the nesting counter sit in one shared Core that symbols refer to only weakly.
 */
#include <engine/Library.h>

#include "ClipBuild.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Nested symbols that place themselves would otherwise recurse without end.
constexpr int MAX_NESTING = 32;

// Linkage names become file paths: letters, digits, '_', '-' and dots between non-empty parts.
bool validLinkage(const std::string& s) {
    // At least one dot is required, since the last one parts family from name: "ui.button" passes,
    // while "button", ".button" and "ui..button" do not. Slashes fail the character test below, so
    // a name cannot add folders of its own.
    if (s.empty() || s.front() == '.' || s.back() == '.' || s.find('.') == std::string::npos) return false;
    char prev = 0;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok || (c == '.' && prev == '.')) return false;
        prev = c;
    }
    return true;
}

// A picture path inside the family folder: relative, no "..".
bool validArtPath(const std::string& s) {
    // Any ".." part is refused wherever it stands, so "a/../b.svg" fails although it would end up
    // inside the folder.
    if (s.empty()) return false;
    fs::path p(s);
    if (p.is_absolute()) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

// The field names checkFields accepts in each kind of object. A field newly read by the parsing
// code has to be added here too, or files that use it get an "unknown field" warning.
const std::set<std::string> KEY_FIELDS = {"frame",  "art",   "symbol",   "name",  "x",     "y",  "scaleX",
                                          "scaleY", "scale", "rotation", "alpha", "tween", "new"};
const std::set<std::string> SYMBOL_FIELDS = {"frames", "labels", "layers", "art", "actions", "note"};
const std::set<std::string> ACTIONS = {"stop", "remove", "rewind"};
const std::set<std::string> LAYER_FIELDS = {"name", "keys", "sequence", "from"};

// Thrown for anything in a symbol file that breaks the format. It ends the parse of the whole
// symbol: Core::symbol catches it, warns and puts the placeholder in its place.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// Tells whether this key shows the same child as the key before it. Position, scale and the other
// transform values are not compared, so a child that merely moves still continues. If either key
// has a symbol, the symbol names decide; otherwise the pictures must match in number, order, art
// and offset. Art is compared by pointer, which works because Core::art hands out one object per
// file.
bool Keyframe::continues(const Keyframe& prev) const {
    if (fresh || empty() || prev.empty() || name != prev.name) return false;
    if (!symbol.empty() || !prev.symbol.empty()) return symbol == prev.symbol;
    if (pictures.size() != prev.pictures.size()) return false;
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].art != prev.pictures[i].art || pictures[i].x != prev.pictures[i].x ||
            pictures[i].y != prev.pictures[i].y)
            return false;
    return true;
}

// Gives the index of the key that covers the frame, or -1. The scan stops at the first key past
// the frame, so it relies on keys being in ascending order, which parse enforces. With keys at 1
// and 5 in a symbol of 10 frames, frame 4 gives index 0, frame 5 gives 1 and frame 11 gives -1,
// since the last key ends at 10.
int Layer::keyAt(int frame) const {
    int found = -1;
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        if (keys[i].frame > frame) break;
        found = i;
    }
    if (found >= 0 && keys[found].last < frame) return -1;
    return found;
}

// Frames count from 1 while children is indexed from 0. A frame out of range gives an empty list,
// and children without a name are left out, so hasChild is false for an empty name.
std::vector<std::string> SymbolDescription::namesOn(int frame) const {
    std::vector<std::string> out;
    if (frame < 1 || frame > static_cast<int>(children.size())) return out;
    for (auto& c : children[frame - 1])
        if (!c.name.empty()) out.push_back(c.name);
    return out;
}

bool SymbolDescription::hasChild(int frame, const std::string& name) const {
    auto names = namesOn(frame);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Held by shared_ptr so that symbol() can hand a weak reference to each Symbol it caches. A strong
// one would form a cycle, Core to Symbol to makeNested and back, and neither would be freed.
struct Library::Core : std::enable_shared_from_this<Core> {
    fs::path root;
    std::map<std::string, std::shared_ptr<Symbol>> symbols;
    std::map<std::string, SvgArtPtr> arts;
    std::map<std::string, std::function<MovieClipPtr()>> factories;
    std::set<std::string> problems;
    SvgArtPtr placeholderArt;
    int nesting = 0;

    // The key, not the message, decides whether a warning is a repeat. Keys stay in problems until
    // setRoot clears them, and Library::problems() gives out these keys.
    void warnOnce(const std::string& key, const std::string& message) {
        if (problems.insert(key).second) std::cerr << "zorvik: asset library: " << message << "\n";
    }

    // Cuts at the last dot: "ui.panel.knob" gives the family "ui.panel" and the name "knob", hence
    // the file ui.panel/knob.json under the root.
    static std::pair<std::string, std::string> split(const std::string& linkage) {
        const auto dot = linkage.rfind('.');
        return {linkage.substr(0, dot), linkage.substr(dot + 1)};
    }

    fs::path fileOf(const std::string& linkage) const {
        auto [family, name] = split(linkage);
        return root / family / (name + ".json");
    }

    // Normalizing the path lets "a/./b.svg" and "a/b.svg" share one entry. Art that fails to load
    // is cached as well, so the file is not tried again before setRoot; its path goes into
    // problems without a message from here.
    SvgArtPtr art(const fs::path& file) {
        const std::string key = file.lexically_normal().string();
        auto it = arts.find(key);
        if (it != arts.end()) return it->second;
        auto a = SvgArt::load(file);
        if (!a->ok()) problems.insert(key);
        return arts[key] = a;
    }

    // Stands in for a symbol that could not be loaded. The flag is what exists() and describe()
    // look at to tell it from a real one, and the art is made once and shared by all placeholders.
    std::shared_ptr<Symbol> placeholderSymbol(const std::string& linkage) {
        if (!placeholderArt) placeholderArt = SvgArt::placeholder(100);
        auto s = std::make_shared<Symbol>();
        s->linkage = linkage;
        s->placeholder = true;
        Keyframe k;
        k.pictures.push_back({placeholderArt, 0, 0});
        s->layers.push_back(Layer{"placeholder", {k}});
        return s;
    }

    // Gives a symbol for any name, real or placeholder, never null. Both kinds are cached, so a
    // file that was missing or broken at the first request is not read again until setRoot.
    std::shared_ptr<const Symbol> symbol(const std::string& linkage) {
        auto it = symbols.find(linkage);
        if (it != symbols.end()) return it->second;
        std::shared_ptr<Symbol> s;
        if (!validLinkage(linkage)) {
            warnOnce(linkage, "\"" + linkage + "\" is not a linkage name (family.symbol); placeholder shown");
        } else {
            const fs::path file = fileOf(linkage);
            std::error_code ec;
            if (!fs::is_regular_file(file, ec)) {
                warnOnce(linkage, "no symbol " + linkage + " (" + file.string() + "); placeholder shown");
            } else {
                try {
                    s = parse(linkage, file);
                } catch (const std::exception& e) {
                    warnOnce(linkage, "cannot read " + file.string() + ": " + e.what() + "; placeholder shown");
                    s = nullptr;
                }
            }
        }
        if (!s) s = placeholderSymbol(linkage);
        // A clip can keep its symbol after the library is gone. The nested maker then finds no
        // Core and gives a clip without a symbol.
        std::weak_ptr<Core> weak = weak_from_this();
        s->makeNested = [weak](const std::string& l) -> MovieClipPtr {
            if (auto core = weak.lock()) return core->make(l);
            return std::make_shared<MovieClip>(nullptr);
        };
        symbols[linkage] = s;
        return s;
    }

    // Builds one clip, and is entered again through makeNested or from inside a factory. nesting
    // counts the calls now on the stack, so a symbol that places itself ends in an empty clip once
    // 32 calls are open.
    MovieClipPtr make(const std::string& linkage) {
        if (nesting >= MAX_NESTING) {
            warnOnce(linkage + "#nesting", "symbols nest too deep at " + linkage + "; left empty");
            return std::make_shared<MovieClip>(nullptr);
        }
        ++nesting;
        // Undoes both changes on every way out, exceptions included. Without the restore, a
        // factory that makes another bound clip would find that clip's symbol still pending after
        // the inner call returns.
        struct Guard {
            int& n;
            std::shared_ptr<const Symbol> saved;
            ~Guard() {
                --n;
                detail::pendingSymbol() = std::move(saved);
            }
        } guard{nesting, detail::pendingSymbol()};
        auto sym = symbol(linkage);
        auto f = factories.find(linkage);
        if (f == factories.end()) return std::make_shared<MovieClip>(sym);
        // The factory takes no arguments, so the symbol is left here for the clip under
        // construction to find. It must be set before the factory runs, and after symbol() has
        // loaded it.
        detail::pendingSymbol() = sym;
        auto factory = f->second;  // a constructor may bind more names
        MovieClipPtr clip = factory();
        // A factory that gives null falls back to a plain clip of the same symbol.
        return clip ? clip : std::make_shared<MovieClip>(sym);
    }

    // ---- the symbol file ----
    void checkFields(const json& j, const std::set<std::string>& allowed, const std::string& where,
                     const std::string& linkage) {
        for (auto& [k, v] : j.items())
            if (!allowed.count(k)) warnOnce(linkage + "#" + k, linkage + ": unknown field \"" + k + "\" in " + where);
    }

    // Only an absent field takes the fallback. One that is present with another type, null
    // included, throws and fails the symbol.
    static double num(const json& j, const char* field, double fallback) {
        auto it = j.find(field);
        if (it == j.end()) return fallback;
        if (!it->is_number()) throw ParseError(std::string("\"") + field + "\" must be a number");
        return it->get<double>();
    }

    // Reads a file name or an object with an offset, which defaults to 0, 0. The path is checked
    // before it is joined to the family folder, because joining an absolute path would replace the
    // folder.
    PictureRef picture(const json& j, const fs::path& folder) {
        PictureRef p;
        std::string file;
        if (j.is_string()) {
            file = j.get<std::string>();
        } else if (j.is_object() && j.contains("svg") && j["svg"].is_string()) {
            file = j["svg"].get<std::string>();
            p.x = num(j, "x", 0);
            p.y = num(j, "y", 0);
        } else {
            throw ParseError("a picture is a file name or {\"svg\": file, \"x\": .., \"y\": ..}");
        }
        if (!validArtPath(file)) throw ParseError("picture \"" + file + "\" must be a path inside the family folder");
        p.art = art(folder / file);
        return p;
    }

    Keyframe keyframe(const json& j, int frame, const std::string& family, const fs::path& folder,
                      const std::string& linkage) {
        Keyframe k;
        k.frame = frame;
        // A null key has its frame and no content, so it ends the key before it and leaves the
        // layer blank from there.
        if (j.is_null()) return k;
        if (j.is_string()) {  // shorthand: just a picture
            k.pictures.push_back(picture(j, folder));
            return k;
        }
        if (!j.is_object()) throw ParseError("a keyframe is an object, a picture file name or null");
        checkFields(j, KEY_FIELDS, "a keyframe", linkage);
        if (auto it = j.find("art"); it != j.end()) {
            if (it->is_array())
                for (auto& p : *it) k.pictures.push_back(picture(p, folder));
            else k.pictures.push_back(picture(*it, folder));
        }
        if (auto it = j.find("symbol"); it != j.end()) {
            if (!it->is_string()) throw ParseError("\"symbol\" must be a name");
            std::string s = it->get<std::string>();
            // A name without a dot belongs to the family of this file: "knob" in a "ui" symbol
            // becomes "ui.knob". The nested symbol is not loaded here, only when a clip asks for
            // it, so symbols that refer to each other still parse.
            k.symbol = s.find('.') == std::string::npos ? family + "." + s : s;
            if (!k.pictures.empty()) throw ParseError("a keyframe shows either art or a symbol, not both");
        }
        if (auto it = j.find("name"); it != j.end()) k.name = it->get<std::string>();
        // "scale" is the fallback for both axes: {"scale": 2, "scaleX": 3} gives 3 across and 2
        // down.
        const double scale = num(j, "scale", 1);
        k.transform = {num(j, "x", 0),          num(j, "y", 0),        num(j, "scaleX", scale),
                       num(j, "scaleY", scale), num(j, "rotation", 0), num(j, "alpha", 1)};
        k.tween = j.value("tween", false);
        k.fresh = j.value("new", false);
        return k;
    }

    // Reads the file in an order that matters: layers, labels and actions first raise reach, then
    // the frame count is settled, and only then can each key's last frame be filled in. Any
    // exception leaves the half-built symbol behind and reaches symbol().
    std::shared_ptr<Symbol> parse(const std::string& linkage, const fs::path& file) {
        std::ifstream in(file);
        json doc;
        try {
            doc = json::parse(in, nullptr, true, /*ignore_comments=*/true);
        } catch (const json::exception& e) {
            throw ParseError(e.what());
        }
        if (!doc.is_object()) throw ParseError("a symbol file holds one JSON object");
        checkFields(doc, SYMBOL_FIELDS, "the symbol", linkage);
        auto s = std::make_shared<Symbol>();
        s->linkage = linkage;
        const auto family = split(linkage).first;
        const fs::path folder = file.parent_path();
        // The furthest frame that a key, label or action uses; it becomes the length when the file
        // gives no "frames". A last key at 5 and a label at 12 make 12 frames.
        int reach = 1;

        if (auto it = doc.find("art"); it != doc.end()) {  // shorthand: one picture, one frame
            Layer l;
            // Wraps the value as a keyframe object so that keyframe() handles a single picture and
            // a list of them alike. This layer comes ahead of those from "layers" when a file has
            // both.
            l.keys.push_back(keyframe(json{{"art", *it}}, 1, family, folder, linkage));
            s->layers.push_back(std::move(l));
        }
        if (auto it = doc.find("layers"); it != doc.end()) {
            if (!it->is_array()) throw ParseError("\"layers\" must be a list");
            for (auto& lj : *it) {
                if (!lj.is_object()) throw ParseError("a layer is an object with \"keys\" or \"sequence\"");
                checkFields(lj, LAYER_FIELDS, "a layer", linkage);
                Layer l;
                l.name = lj.value("name", std::string());
                if (auto keys = lj.find("keys"); keys != lj.end()) {
                    if (!keys->is_array()) throw ParseError("\"keys\" must be a list");
                    // The lowest frame the next key may take, and the one it gets when it names
                    // none: keys without a frame, with frame 5 and again without one land on 1, 5
                    // and 6. A second key on frame 5 is refused, as next is 6 by then.
                    int next = 1;
                    for (auto& kj : *keys) {
                        int f = next;
                        if (kj.is_object() && kj.contains("frame")) {
                            if (!kj["frame"].is_number_integer()) throw ParseError("\"frame\" must be a whole number");
                            f = kj["frame"].get<int>();
                        }
                        if (f < next || f < 1)
                            throw ParseError("keyframes of a layer go in frame order from 1 (frame " +
                                             std::to_string(f) + ")");
                        l.keys.push_back(keyframe(kj, f, family, folder, linkage));
                        next = f + 1;
                    }
                }
                if (auto seq = lj.find("sequence"); seq != lj.end()) {
                    if (!seq->is_array()) throw ParseError("\"sequence\" must be a list");
                    if (!l.keys.empty()) throw ParseError("a layer has \"keys\" or a \"sequence\", not both");
                    // Each entry takes one frame from here on: "from" 3 with four entries fills
                    // frames 3 to 6. A null entry still uses up its frame and leaves it blank.
                    int f = lj.value("from", 1);
                    if (f < 1) throw ParseError("\"from\" must be 1 or more");
                    for (auto& kj : *seq) {
                        if (kj.is_object() && kj.contains("frame"))
                            throw ParseError("keyframes of a sequence take their frames from their places");
                        l.keys.push_back(keyframe(kj, f++, family, folder, linkage));
                    }
                }
                // Keys ascend, so the last one alone gives the layer's reach.
                if (!l.keys.empty()) reach = std::max(reach, l.keys.back().frame);
                s->layers.push_back(std::move(l));
            }
        }
        if (auto it = doc.find("labels"); it != doc.end()) {
            if (it->is_array()) {
                int f = 1;
                for (auto& n : *it) {
                    // A null skips the label but not the frame: ["in", null, "out"] puts "in" on 1
                    // and "out" on 3.
                    if (!n.is_null()) s->labels.push_back({n.get<std::string>(), f});
                    ++f;
                }
            } else if (it->is_object()) {
                for (auto& [name, f] : it->items()) {
                    if (!f.is_number_integer() || f.get<int>() < 1)
                        throw ParseError("label \"" + name + "\" needs a frame");
                    s->labels.push_back({name, f.get<int>()});
                }
            } else {
                throw ParseError("\"labels\" is {label: frame} or a list with one label per frame");
            }
            // The object form arrives in order of label name, not of frame. The stable sort puts
            // frames in order and keeps labels of the same frame as they came.
            std::stable_sort(s->labels.begin(), s->labels.end(),
                             [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
            for (auto& l : s->labels) reach = std::max(reach, l.frame);
        }
        if (auto it = doc.find("actions"); it != doc.end()) {
            if (!it->is_object()) throw ParseError("\"actions\" is {frame: \"stop\" or [\"stop\", \"remove\"]}");
            for (auto& [frame, list] : it->items()) {
                // Text that is no number, or too large for an int, leaves f at 0 and so falls to
                // the range test below.
                int f = 0;
                try {
                    f = std::stoi(frame);
                } catch (const std::exception&) {
                }
                if (f < 1) throw ParseError("actions are keyed by frame number, not \"" + frame + "\"");
                // A lone action is wrapped in a list, so both forms run through the same check.
                // Actions of one frame keep the order of the file.
                for (auto& a : list.is_array() ? list : json::array({list})) {
                    if (!a.is_string() || !ACTIONS.count(a.get<std::string>()))
                        throw ParseError("unknown action " + a.dump() + " (\"stop\", \"remove\" or \"rewind\")");
                    s->actions[f].push_back(a.get<std::string>());
                }
                reach = std::max(reach, f);
            }
        }
        s->frames = reach;
        // An explicit count wins even when it is shorter than reach; that only warns.
        if (auto it = doc.find("frames"); it != doc.end()) {
            if (!it->is_number_integer() || it->get<int>() < 1) throw ParseError("\"frames\" must be 1 or more");
            s->frames = it->get<int>();
            if (s->frames < reach)
                warnOnce(linkage + "#frames",
                         linkage + ": keyframes or labels lie beyond its " + std::to_string(s->frames) + " frames");
        }
        // A key lasts until just before the next one, and the final key until the end of the
        // symbol. Keys at 1 and 5 in 10 frames get last 4 and 10. A final key that starts beyond
        // "frames" gets a last before its own start, so keyAt never gives it.
        for (auto& l : s->layers)
            for (size_t i = 0; i < l.keys.size(); ++i)
                l.keys[i].last = i + 1 < l.keys.size() ? l.keys[i + 1].frame - 1 : s->frames;
        return s;
    }
};

Library::Library() : core_(std::make_shared<Core>()) {}

Library::Library(fs::path root) : Library() { core_->root = std::move(root); }

Library::~Library() = default;

// Drops all that was read from the old root, warnings included, so the same problem is reported
// anew. Factories stay bound, since they hang on names and not on files. Symbols still held
// elsewhere live on through their shared pointers.
void Library::setRoot(fs::path root) {
    core_->root = std::move(root);
    core_->symbols.clear();
    core_->arts.clear();
    core_->problems.clear();
}

const fs::path& Library::root() const { return core_->root; }

// For a name not loaded yet, this only looks for the file and does not parse it. The answer can
// therefore turn from true to false once a load fails and the placeholder is cached.
bool Library::exists(const std::string& linkage) const {
    if (!validLinkage(linkage)) return false;
    auto it = core_->symbols.find(linkage);
    if (it != core_->symbols.end()) return !it->second->placeholder;
    std::error_code ec;
    return fs::is_regular_file(core_->fileOf(linkage), ec);
}

MovieClipPtr Library::make(const std::string& linkage) { return core_->make(linkage); }

// Replaces an earlier binding of the same name. The factory is looked up at each make(), so clips
// already built are not affected.
void Library::bindFactory(const std::string& linkage, std::function<MovieClipPtr()> factory) {
    core_->factories[linkage] = std::move(factory);
}

bool Library::isBound(const std::string& linkage) const { return core_->factories.count(linkage) != 0; }

std::shared_ptr<const Symbol> Library::symbol(const std::string& linkage) { return core_->symbol(linkage); }

// Loads the symbol if need be, so it can warn and fill the cache like make(). Each frame lists its
// children in layer order, and a blank layer adds no entry, so a position in the list is not a
// layer number.
std::optional<SymbolDescription> Library::describe(const std::string& linkage) {
    auto s = symbol(linkage);
    if (s->placeholder) return std::nullopt;
    SymbolDescription d;
    d.linkage = s->linkage;
    d.frames = s->frames;
    d.labels = s->labels;
    d.children.resize(s->frames);
    for (int f = 1; f <= s->frames; ++f)
        for (auto& l : s->layers) {
            const int k = l.keyAt(f);
            if (k < 0 || l.keys[k].empty()) continue;
            d.children[f - 1].push_back({l.keys[k].name, l.keys[k].symbol});
        }
    return d;
}

// Lists names from the folders without opening the files, so a broken symbol file is listed too.
// With no readable root the list is empty. Sorting is needed because directory order is
// unspecified.
std::vector<std::string> Library::linkages() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& fam : fs::directory_iterator(core_->root, ec)) {
        if (!fam.is_directory()) continue;
        for (auto& f : fs::directory_iterator(fam.path(), ec))
            if (f.is_regular_file() && f.path().extension() == ".json")
                out.push_back(fam.path().filename().string() + "." + f.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Parses every symbol of the family right away, through the same cache as make(), and leaves the
// costly pictures to prepareArtSoon. Nested symbols are not followed, so their pictures are
// considered only if they belong to this family, and then without the scale of the clip that
// places them.
void Library::prepareFamilySoon(const std::string& family, const Matrix& world) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& f : fs::directory_iterator(core_->root / family, ec))
        if (f.is_regular_file() && f.path().extension() == ".json") names.push_back(f.path().stem().string());
    std::sort(names.begin(), names.end());
    std::set<SvgArt*> queued;
    for (const auto& name : names) {
        auto sym = symbol(family + "." + name);
        for (const Layer& layer : sym->layers)
            for (const Keyframe& k : layer.keys) {
                const KeyTransform& t = k.transform;
                const Matrix at = world * Matrix::fromTransform(0, 0, t.scaleX, t.scaleY, t.rotation);
                // The larger axis stands for both, so an uneven scale overstates the area rather
                // than missing a big picture. A 100 by 50 picture at scale 2 counts as 100 * 50 *
                // 4 = 20000 pixels.
                const double scale = std::max(at.scaleXLength(), at.scaleYLength());
                for (const PictureRef& p : k.pictures) {
                    const Rectangle& r = p.art->rect();
                    if (r.width * r.height * scale * scale < QUEUE_BIG_PIXELS) continue;
                    // A picture is queued once per call, with the matrix of the first key where it
                    // is big enough. Keys that fall below the limit do not mark it, so a later,
                    // larger use still counts.
                    if (queued.insert(p.art.get()).second) prepareArtSoon(p.art, at);
                }
            }
    }
}

const std::set<std::string>& Library::problems() const { return core_->problems; }

// The one shared library, built at the first call. The environment variable is read only then; a
// later change of root goes through setRoot. Unset or empty, it gives "assets", relative to the
// working directory.
Library& library() {
    static Library lib([] {
        const char* env = std::getenv("ZORVIK_ASSETS_DIR");
        return fs::path(env && *env ? env : "assets");
    }());
    return lib;
}

}  // namespace engine
