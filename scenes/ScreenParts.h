#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"

namespace screens {

// Pieces that several screens are built from.

// The blue ground of the menus, the chapter grid and the About screen: it covers the visible
// area and keeps its colour off its children.
engine::LayerColor* makeBackground(engine::Size visible, engine::Vec2 origin);

// A system-font text centred horizontally and hung from its top, placed by its centre: sized to
// its text without a box, wrapped inside the box with one. Null when it cannot be made.
engine::Label* makeCentredText(const std::string& text, const std::string& fontName, float fontSize,
                               engine::Vec2 centre, engine::Size box = {});

// A one-item menu showing the label, with the item's centre at `centre`. Null when it cannot
// be made.
engine::Menu* makeButton(engine::Label* label, engine::MenuCallback callback, engine::Vec2 centre);

// A one-item menu showing `text` (asset font of that name first, left and top aligned, no
// box), with the item's centre at `centre`. Null when it cannot be made.
engine::Menu* makeTextButton(const std::string& text, const std::string& fontName, float fontSize,
                             engine::MenuCallback callback, engine::Vec2 centre);

}  // namespace screens
