#pragma once
// A container that plays a timeline from the asset library: frames from 1, labels, play/stop/goto,
// children that the timeline makes and removes frame by frame, and scripts run on entering a frame.
// Clips are made by linkage name (`library().make("com.mc.loadingMc")`); see assets/README.md for
// the format of the timelines.
#include <engine/DisplayObjectContainer.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Symbol;
struct Keyframe;

struct FrameLabel {
    std::string name;
    int frame = 1;
};

class MovieClip : public DisplayObjectContainer {
public:
    // A clip with the timeline of `symbol` (nullptr: one empty frame). A subclass made by the
    // library through `Library::bind<T>` gets its symbol's timeline even from its default
    // constructor, so its constructor can already reach the children of frame 1.
    MovieClip();
    explicit MovieClip(std::shared_ptr<const Symbol> symbol);
    ~MovieClip() override;

    int totalFrames() const;
    int currentFrame() const { return current_; }
    // The label of the current frame, or of the nearest labelled frame before it ("" if none).
    std::string currentLabel() const;
    // The label placed exactly on the current frame ("" if none).
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const;
    // The frame a label names; 1 for a label the clip lacks (the game relies on that fallback).
    int frameOfLabel(std::string_view label) const;
    bool hasLabel(std::string_view label) const;
    const std::string& linkage() const;

    bool isPlaying() const { return playing_; }
    // True when the clip stands on its last frame (a one-frame clip always does).
    bool atLastFrame() const { return current_ >= totalFrames(); }
    void play();
    void stop();
    // Frame numbers clamp into 1..totalFrames; an unknown label goes to frame 1.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    // One frame on or back, then stopped; no wrap-around at either end.
    void nextFrame();
    void prevFrame();

    // `fn` runs each time the clip enters `frame` (by playing, looping or a goto; a goto to the frame
    // the clip already stands on enters nothing). Registering never runs it at once. One script per
    // frame: a new one replaces the old; an empty fn removes it. The script may stop the clip, send it
    // to another frame, or remove or drop it.
    void addFrameScript(int frame, std::function<void()> fn);

    void frameTick() override;

    // The symbol this clip plays (nullptr for a plain clip).
    const std::shared_ptr<const Symbol>& symbol() const { return symbol_; }

private:
    struct Slot {
        int key = -1;  // index of the keyframe the slot shows, -1 when empty
        DisplayObjectPtr obj;
    };
    void enterFrame(int frame);
    void buildFrame();
    void applyTransform(size_t layer, int keyIndex);
    bool tweening(size_t layer, int keyIndex) const;
    void insertTimelineChild(size_t layer, const DisplayObjectPtr& obj);
    DisplayObjectPtr makeContent(const Keyframe& key);
    void runActions(int frame);
    void runScript(int frame);

    std::shared_ptr<const Symbol> symbol_;
    int current_ = 1;
    bool playing_ = false;
    int enterDepth_ = 0;
    uint64_t buildGen_ = 0;    // changes whenever a frame is (re)built, so a nested build wins
    std::vector<Slot> slots_;  // one per layer
    std::map<int, std::function<void()>> scripts_;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace engine
