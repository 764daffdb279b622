#pragma once
// The texts a player sees on the stage: the text fields and the texts drawn inside the pictures of
// every visible object, each with where it stands on the stage.
#include <engine/DisplayObject.h>

#include "TextFit.h"

#include <string>
#include <vector>

namespace zorvik::testing {

struct StageText {
    std::string text;
    Box box;  // on the stage: a field's box, or the ink of a picture's text
    const engine::DisplayObject* owner = nullptr;
};

// Every text under `root` that is visible (hidden and fully transparent branches are left out).
std::vector<StageText> stageTexts(const engine::DisplayObject& root);

// The stage box of what the visible pictures under `root` paint (their transparent margins left
// out).
Box paintedBox(const engine::DisplayObject& root);

// The stage box of a display object.
Box stageBox(const engine::DisplayObject& o);

// Whether a text holds Chinese, Japanese or Korean characters (or their full-width punctuation).
bool hasCjk(const std::string& utf8);

}  // namespace zorvik::testing
