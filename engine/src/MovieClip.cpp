/*
 * Plays a symbol's timeline. Each layer has a slot holding the object its current keyframe calls
 * for; entering a frame updates the slots, then runs that frame's actions and script. The goto,
 * next, previous and tick methods all end in enterFrame. Building children or running scripts can
 * call back into the clip and move it, so buildFrame raises buildGen_ and callers compare it
 * afterwards: a changed count means a newer build owns the slots and the older one must back out.
 */
#include <engine/Art.h>
#include <engine/Library.h>
#include <engine/MovieClip.h>

#include "ClipBuild.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace engine {

namespace detail {
// Whatever symbol lies here when a MovieClip is default-constructed on this thread becomes that
// clip's symbol.
std::shared_ptr<const Symbol>& pendingSymbol() {
    thread_local std::shared_ptr<const Symbol> pending;
    return pending;
}
}  // namespace detail

namespace {
// Scripts that keep sending a clip between frames would otherwise recurse without end.
constexpr int MAX_NESTED_ENTRIES = 16;
const std::vector<FrameLabel> NO_LABELS;
const std::string NO_NAME;
}  // namespace

// The slot is emptied before the other constructor builds any children, so a child clip that is
// default-constructed meanwhile cannot pick up the same symbol.
MovieClip::MovieClip() : MovieClip(std::exchange(detail::pendingSymbol(), nullptr)) {}

MovieClip::MovieClip(std::shared_ptr<const Symbol> symbol) : symbol_(std::move(symbol)) {
    if (symbol_) slots_.resize(symbol_->layers.size());
    playing_ = totalFrames() > 1;
    // Construction bypasses enterFrame, so frame 1's actions are read by hand: "stop" takes
    // effect, the others are passed over.
    if (symbol_)
        if (auto it = symbol_->actions.find(1); it != symbol_->actions.end())
            for (auto& a : it->second)
                if (a == "stop") playing_ = false;
    buildFrame();
}

MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const { return symbol_ ? std::max(1, symbol_->frames) : 1; }

const std::vector<FrameLabel>& MovieClip::currentLabels() const { return symbol_ ? symbol_->labels : NO_LABELS; }

const std::string& MovieClip::linkage() const { return symbol_ ? symbol_->linkage : NO_NAME; }

// The last match in list order wins, so labels must be listed by rising frame: with "a" at 1 and
// "b" at 10, frame 5 gives "a" and frame 12 gives "b".
std::string MovieClip::currentLabel() const {
    std::string label;
    for (auto& l : currentLabels())
        if (l.frame <= current_) label = l.name;
    return label;
}

std::string MovieClip::currentFrameLabel() const {
    for (auto& l : currentLabels())
        if (l.frame == current_) return l.name;
    return {};
}

bool MovieClip::hasLabel(std::string_view label) const {
    for (auto& l : currentLabels())
        if (l.name == label) return true;
    return false;
}

// An unknown label gives frame 1, so a goto with a misspelt label rewinds the clip; hasLabel tells
// the two cases apart.
int MovieClip::frameOfLabel(std::string_view label) const {
    for (auto& l : currentLabels())
        if (l.name == label) return l.frame;
    return 1;
}

void MovieClip::play() { playing_ = totalFrames() > 1; }
void MovieClip::stop() { playing_ = false; }

// playing_ is set before the frame is entered, here and in gotoAndPlay, so the frame's own actions
// and script have the last word. It also changes when the clip is already on that frame and
// enterFrame returns early.
void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    enterFrame(frame);
}
void MovieClip::gotoAndStop(std::string_view label) { gotoAndStop(frameOfLabel(label)); }

void MovieClip::gotoAndPlay(int frame) {
    playing_ = totalFrames() > 1;
    enterFrame(frame);
}
void MovieClip::gotoAndPlay(std::string_view label) { gotoAndPlay(frameOfLabel(label)); }

void MovieClip::nextFrame() { gotoAndStop(std::min(current_ + 1, totalFrames())); }
void MovieClip::prevFrame() { gotoAndStop(std::max(current_ - 1, 1)); }

// A frame holds one script, and an empty function removes it. Setting one for the current frame
// does not run it; the frame has to be entered again.
void MovieClip::addFrameScript(int frame, std::function<void()> fn) {
    if (fn) scripts_[frame] = std::move(fn);
    else scripts_.erase(frame);
}

void MovieClip::frameTick() {
    if (!playing_) return;
    const int total = totalFrames();
    if (total <= 1) return;
    enterFrame(current_ >= total ? 1 : current_ + 1);
}

void MovieClip::enterFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // Going to the current frame neither rebuilds it nor runs its actions and script again.
    if (frame == current_) return;
    if (enterDepth_ >= MAX_NESTED_ENTRIES) {
        std::cerr << "zorvik: clip " << linkage() << ": frame scripts keep changing frames; stopped at frame "
                  << current_ << "\n";
        playing_ = false;
        return;
    }
    auto keep = weak_from_this().lock();  // a script may drop the last owner
    ++enterDepth_;
    current_ = frame;
    // buildFrame adds exactly one, so gen + 1 means no other build has begun. The frame number
    // alone would not show that: a script that went to frame 5 and back leaves current_ equal but
    // the count higher.
    const uint64_t gen = buildGen_;
    buildFrame();
    // A script that ran while the frame was built (a child's constructor) may have moved us on.
    if (buildGen_ == gen + 1 && current_ == frame) runActions(frame);
    // Checked again because the actions may themselves have moved the clip, as "rewind" does.
    if (buildGen_ == gen + 1 && current_ == frame) runScript(frame);
    --enterDepth_;
}

void MovieClip::runActions(int frame) {
    if (!symbol_) return;
    auto it = symbol_->actions.find(frame);
    if (it == symbol_->actions.end()) return;
    for (auto& a : it->second) {
        if (a == "stop") playing_ = false;
        else if (a == "remove") removeFromParent();
        else if (a == "rewind") {
            gotoAndStop(1);  // back at rest; frame 1's own actions and script run as usual
            return;
        }
    }
}

void MovieClip::runScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    auto fn = it->second;  // the script may replace or remove itself
    fn();
}

// True when keyframe k is marked as a tween and the next one exists and continues it; a tween flag
// on the last keyframe has no effect. k must be a valid index.
bool MovieClip::tweening(size_t layer, int k) const {
    const auto& keys = symbol_->layers[layer].keys;
    return keys[k].tween && k + 1 < static_cast<int>(keys.size()) && keys[k + 1].continues(keys[k]);
}

void MovieClip::buildFrame() {
    const uint64_t gen = ++buildGen_;
    if (!symbol_) return;
    for (size_t L = 0; L < slots_.size(); ++L) {
        const Layer& layer = symbol_->layers[L];
        int k = layer.keyAt(current_);
        if (k >= 0 && layer.keys[k].empty()) k = -1;
        Slot& slot = slots_[L];
        // The same keyframe still rules, so the object stays and only a tween moves it; without a
        // tween, a position set by code survives from frame to frame.
        if (slot.key == k) {
            if (k >= 0 && tweening(L, k)) applyTransform(L, k);
            continue;
        }
        // A continuing keyframe reuses the object, so a nested clip keeps its state instead of
        // starting over.
        if (k >= 0 && slot.key >= 0 && slot.obj && layer.keys[k].continues(layer.keys[slot.key])) {
            slot.key = k;
            applyTransform(L, k);
            continue;
        }
        slot.key = k;
        if (auto old = std::move(slot.obj)) {
            slot.obj = nullptr;
            // Code may have moved the old object to another parent, which then keeps it.
            if (old->parent() == this) removeChild(old.get());
            if (buildGen_ != gen) return;  // a removal handler moved this clip to another frame
        }
        if (k < 0) continue;
        auto obj = makeContent(layer.keys[k]);
        // Making the content can run a nested clip's constructor, which may move this clip; the
        // new object is then dropped before it is stored or added.
        if (buildGen_ != gen) return;
        slots_[L].obj = obj;
        // Placed before it is added, so whatever reacts to the addition finds the transform
        // already set.
        applyTransform(L, k);
        insertTimelineChild(L, obj);
        if (buildGen_ != gen) return;
    }
}

// Pictures win over a nested symbol. If makeNested is unset or returns null, an empty clip takes
// its place, so the result is never null.
DisplayObjectPtr MovieClip::makeContent(const Keyframe& key) {
    DisplayObjectPtr obj;
    if (!key.pictures.empty()) obj = std::make_shared<ArtPicture>(key.pictures);
    else if (!key.symbol.empty() && symbol_->makeNested) obj = symbol_->makeNested(key.symbol);
    if (!obj) obj = std::make_shared<MovieClip>(nullptr);  // a marker: a name and a place
    obj->setName(key.name);
    return obj;
}

void MovieClip::applyTransform(size_t layer, int k) {
    const auto& keys = symbol_->layers[layer].keys;
    DisplayObject* o = slots_[layer].obj.get();
    if (!o) return;
    KeyTransform t = keys[k].transform;
    if (tweening(layer, k)) {
        const KeyTransform& to = keys[k + 1].transform;
        // With keyframes at 10 and 20, frame 15 gives f = 0.5, and x from 100 to 200 becomes 150.
        // Keyframe frames must rise, or the divisor is zero. Rotation is mixed as a plain number:
        // 350 to 10 runs back through 180.
        const double f = double(current_ - keys[k].frame) / double(keys[k + 1].frame - keys[k].frame);
        auto mix = [f](double a, double b) { return a + (b - a) * f; };
        t = {mix(t.x, to.x),
             mix(t.y, to.y),
             mix(t.scaleX, to.scaleX),
             mix(t.scaleY, to.scaleY),
             mix(t.rotation, to.rotation),
             mix(t.alpha, to.alpha)};
    }
    o->setPosition(t.x, t.y);
    o->setScaleX(t.scaleX);
    o->setScaleY(t.scaleY);
    o->setRotation(t.rotation);
    o->setAlpha(t.alpha);
}

void MovieClip::insertTimelineChild(size_t layer, const DisplayObjectPtr& obj) {
    // Above the timeline children of lower layers, below those of higher ones; children the code
    // added itself keep their places.
    int index = -1;
    // Takes the lowest index held by a higher layer. With a lower layer's child at 0, a code-added
    // one at 1 and a higher layer's at 2, the new child goes in at 2 and pushes the last to 3.
    for (size_t j = layer + 1; j < slots_.size(); ++j) {
        const auto& o = slots_[j].obj;
        if (!o || o->parent() != this) continue;
        const int i = getChildIndex(o.get());
        if (index < 0 || i < index) index = i;
    }
    // No higher layer is present: go just above the topmost lower one, or to index 0 when there is
    // none.
    if (index < 0) {
        int below = -1;
        for (size_t j = 0; j < layer; ++j) {
            const auto& o = slots_[j].obj;
            if (o && o->parent() == this) below = std::max(below, getChildIndex(o.get()));
        }
        index = below + 1;
    }
    addChildAt(obj, index);
}

}  // namespace engine
