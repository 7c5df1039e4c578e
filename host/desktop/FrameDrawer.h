#pragma once

#include <SDL.h>

#include <vector>

#include "engine/director/ViewMapping.h"
#include "engine/render/DrawList.h"
#include "host/desktop/ImageStore.h"
#include "host/desktop/TextTextures.h"

namespace desktop {

// Draws a frame's steps with SDL's renderer, back to front: each step's rectangle goes through
// its transform into the design area and from there onto the renderer's pixels by the
// no-border mapping, as a quad that may be rotated.
class FrameDrawer {
 public:
  FrameDrawer(ImageStore& images, TextTextures& texts) : m_images(images), m_texts(texts) {}

  // The whole frame, `mapping` taking the design area onto the renderer's pixels.
  void draw(SDL_Renderer* renderer, const engine::DrawList& frame, const engine::ViewMapping& mapping);
  // Only the pixels inside `areas`, which must not overlap: everything under them, in order.
  void drawAreas(SDL_Renderer* renderer, const engine::DrawList& frame, const engine::ViewMapping& mapping,
                 const std::vector<SDL_Rect>& areas);

 private:
  void drawStep(SDL_Renderer* renderer, const engine::DrawCommand& step, const engine::ViewMapping& mapping);
  void drawQuad(SDL_Renderer* renderer, const engine::DrawCommand& step, const engine::ViewMapping& mapping,
                SDL_Texture* texture);

  ImageStore& m_images;
  TextTextures& m_texts;
};

}  // namespace desktop
