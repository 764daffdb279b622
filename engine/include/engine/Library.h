#pragma once
// The asset library: symbols (timelines with SVG pictures) made by qualified linkage name,
// "com.family.symbolName", from one folder per family under the library's root (format in
// assets/README.md). Symbol files are read when a symbol is first made and kept. A C++ class can
// be bound to a linkage name so that making that name makes the class with the symbol's timeline.
#include <engine/Art.h>
#include <engine/MovieClip.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct KeyTransform {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

// One keyframe of a layer: what the layer shows from `frame` to `last`.
struct Keyframe {
    int frame = 1;
    int last = 1;
    std::vector<PictureRef> pictures;  // art shown by this keyframe, or
    std::string symbol;                // the full linkage of a placed instance ("" for none)
    std::string name;                  // instance name (also for a marker: a name with no content)
    KeyTransform transform;
    bool tween = false;  // interpolate the transform towards the next keyframe
    bool fresh = false;  // always a new instance, even where the previous keyframe placed the same
    bool empty() const { return pictures.empty() && symbol.empty() && name.empty(); }
    // Whether this keyframe goes on showing the instance `prev` showed.
    bool continues(const Keyframe& prev) const;
};

struct Layer {
    std::string name;
    std::vector<Keyframe> keys;  // sorted by frame, spans filled in
    // The index of the keyframe showing `frame`, or -1 before the first.
    int keyAt(int frame) const;
};

// A parsed symbol: a timeline shared by every clip made from it.
class Symbol {
public:
    std::string linkage;
    int frames = 1;
    std::vector<FrameLabel> labels;  // sorted by frame
    std::vector<Layer> layers;       // bottom first
    bool placeholder = false;        // stands in for a symbol the library lacks
    // Actions written in the art, run on entering a frame before any script: "stop" (on frame 1 the
    // clip is also made stopped), "remove" (the clip takes itself off its parent) and "rewind"
    // (back to frame 1, stopped: an animation that ends at rest).
    std::map<int, std::vector<std::string>> actions;
    // Makes a nested instance by full linkage (through the library that read this symbol).
    std::function<MovieClipPtr(const std::string&)> makeNested;
};

// What a symbol holds, for asset checks that need no drawing.
struct SymbolDescription {
    struct Child {
        std::string name;     // "" for an unnamed instance or picture
        std::string linkage;  // "" for a picture
    };
    std::string linkage;
    int frames = 1;
    std::vector<FrameLabel> labels;
    std::vector<std::vector<Child>> children;  // children[f - 1]: frame f's timeline children, bottom first
    std::vector<std::string> namesOn(int frame) const;
    bool hasChild(int frame, const std::string& name) const;
};

class Library {
public:
    Library();
    explicit Library(std::filesystem::path root);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The folder that holds the family folders. Changing it forgets every symbol read so far
    // (bindings stay).
    void setRoot(std::filesystem::path root);
    const std::filesystem::path& root() const;

    bool exists(const std::string& linkage) const;
    // A clip for the linkage (of the bound class, if any). A name the library lacks gives a
    // placeholder clip (a magenta box with a cross) and one warning on stderr per name.
    MovieClipPtr make(const std::string& linkage);
    template <class T>
    std::shared_ptr<T> makeAs(const std::string& linkage) {
        return std::dynamic_pointer_cast<T>(make(linkage));
    }
    // Making `linkage` makes a T (a MovieClip subclass) with the symbol's timeline.
    template <class T>
    void bind(const std::string& linkage) {
        bindFactory(linkage, [] { return std::make_shared<T>(); });
    }
    void bindFactory(const std::string& linkage, std::function<MovieClipPtr()> factory);
    bool isBound(const std::string& linkage) const;

    // The parsed symbol (a placeholder symbol when missing, warned once).
    std::shared_ptr<const Symbol> symbol(const std::string& linkage);
    std::optional<SymbolDescription> describe(const std::string& linkage);
    // Every linkage under the root, sorted (for contact sheets and asset checks).
    std::vector<std::string> linkages() const;
    // Queues (prepareArtSoon) the large pictures (QUEUE_BIG_PIXELS or more as shown) the symbols of
    // `family` show in their keyframes, at the scale a keyframe shows each through `world`: the
    // art of what is about to open that would take a frame's budget by itself is made ahead before
    // anything knows which of its clips it will make. Smaller pictures are left to the frames that
    // show them, so that those never shown are not made.
    void prepareFamilySoon(const std::string& family, const Matrix& world);
    // Names that were asked for and are missing, and files that failed to read.
    const std::set<std::string>& problems() const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

// The process-wide library. Its root is $ZORVIK_ASSETS_DIR when set, else "assets" in the working
// folder, until setRoot says otherwise.
Library& library();

}  // namespace engine
