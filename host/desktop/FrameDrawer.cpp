/*
 * Paints a draw list either whole, over a cleared target, or only inside given rectangles. Both
 * ways send steps in list order through drawStep(), which skips invisible ones and finds the
 * texture, and then drawQuad(), which picks a plain copy or two triangles. Text textures are
 * fetched between beginFrame() and endFrame(), so both entry points must keep that pair around
 * their drawing.
 */
#include "host/desktop/FrameDrawer.h"

#include "host/desktop/FrameDamage.h"

namespace desktop {

using namespace engine;

void FrameDrawer::draw(SDL_Renderer* renderer, const DrawList& frame, const ViewMapping& mapping) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  m_texts.beginFrame();
  for (const DrawCommand& step : frame) drawStep(renderer, step, mapping);
  m_texts.endFrame();
}

void FrameDrawer::drawAreas(SDL_Renderer* renderer, const DrawList& frame, const ViewMapping& mapping,
                            const std::vector<SDL_Rect>& areas) {
  // A step's bounds are the same for every area, so they are worked out once, under the same index
  // as the step.
  std::vector<SDL_Rect> bounds;
  bounds.reserve(frame.size());
  for (const DrawCommand& step : frame) bounds.push_back(pixelBounds(step, mapping));

  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  m_texts.beginFrame();
  for (const SDL_Rect& area : areas) {
    SDL_RenderSetClipRect(renderer, &area);
    // Set again for each area because a Rect step changes the draw colour. The opaque black wipes
    // the old pixels; without it translucent steps would blend over the previous frame.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &area);
    for (std::size_t i = 0; i < frame.size(); ++i)
      if (SDL_HasIntersection(&bounds[i], &area)) drawStep(renderer, frame[i], mapping);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  // Texts left as they are on screen keep their textures for the frames that draw them again.
  for (const DrawCommand& step : frame)
    if (step.kind == DrawCommand::Kind::Text) m_texts.keep(step, mapping.scale());
  m_texts.endFrame();
}

void FrameDrawer::drawStep(SDL_Renderer* renderer, const DrawCommand& step, const ViewMapping& mapping) {
  if (step.color.a == 0 || step.size.width <= 0 || step.size.height <= 0) return;
  switch (step.kind) {
    case DrawCommand::Kind::Rect:
      drawQuad(renderer, step, mapping, nullptr);
      break;
    case DrawCommand::Kind::Image:
      // A null texture must stop here, since drawQuad() takes null to mean a solid fill.
      if (SDL_Texture* texture = m_images.texture(renderer, step.image)) drawQuad(renderer, step, mapping, texture);
      break;
    case DrawCommand::Kind::Text:
      if (SDL_Texture* texture = m_texts.texture(renderer, step, mapping.scale()))
        drawQuad(renderer, step, mapping, texture);
      break;
  }
}

void FrameDrawer::drawQuad(SDL_Renderer* renderer, const DrawCommand& step, const ViewMapping& mapping,
                           SDL_Texture* texture) {
  // Node space has y upward, so the texture's top row belongs to the rectangle's top edge.
  struct Corner {
    Vec2 node;
    SDL_FPoint texel;
  };
  const float w = step.size.width;
  const float h = step.size.height;
  // Clockwise on screen from the top left: (0, h) takes texel (0, 0) and (w, 0) takes (1, 1).
  // kTriangles relies on this order, sharing the diagonal from corner 0 to corner 2.
  const Corner corners[4] = {{{0, h}, {0, 0}}, {{w, h}, {1, 0}}, {{w, 0}, {1, 1}}, {{0, 0}, {0, 1}}};
  const SDL_Color color{step.color.r, step.color.g, step.color.b, step.color.a};
  // Upright and unmirrored: a rectangle copy, which scales an image smoothly; a turned quad
  // goes through the triangles.
  const AffineTransform& t = step.transform;
  if (t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0) {
    const Vec2 topLeft = mapping.toTarget(t.apply(Vec2{0, h}));
    const Vec2 bottomRight = mapping.toTarget(t.apply(Vec2{w, 0}));
    const SDL_FRect place{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (!texture) {
      SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(renderer, &place);
      return;
    }
    // Colour and alpha settings stay on a texture between draws, so they are set before each copy
    // or an earlier step's tint would remain.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(renderer, texture, nullptr, &place);
    return;
  }
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 pixel = mapping.toTarget(step.transform.apply(corners[i].node));
    // The tint travels in the vertices here, because SDL_RenderGeometry ignores the texture's own
    // colour and alpha settings.
    vertices[i] = SDL_Vertex{{pixel.x, pixel.y}, color, corners[i].texel};
  }
  static constexpr int kTriangles[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, vertices, 4, kTriangles, 6);
}

}  // namespace desktop
