#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/director/ViewMapping.h"
#include "engine/render/DrawList.h"

namespace desktop {

// The pixel rectangle that a step may touch: its quad's bounds through the mapping, grown by a
// pixel for the smoothing at its edges.
SDL_Rect pixelBounds(const engine::DrawCommand& step, const engine::ViewMapping& mapping);

// What must be drawn again to turn the frame on screen into the next one: the bounds of every
// step that appeared, vanished or changed, merged where they overlap, within `screen`. Empty
// when the two frames are alike; nullopt when the whole screen is cheaper (the steps that both
// keep changed their order, or the rectangles cover most of it).
std::optional<std::vector<SDL_Rect>> frameDamage(const engine::DrawList& shown, const engine::DrawList& next,
                                                 const engine::ViewMapping& mapping, SDL_Rect screen);

}  // namespace desktop
