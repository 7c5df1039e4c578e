/*
 * Clears the renderer to black and draws the list's steps in order, each as one quad of two
 * triangles. Textures come from the image store and the text cache, and the text cache is told
 * where the frame begins and ends. Nothing is presented here; that is left to the caller.
 */
#include "host/desktop/FrameDrawer.h"

namespace engine {

void FrameDrawer::draw(SDL_Renderer* renderer, const DrawList& frame, Size design) {
  int width = 0;
  int height = 0;
  // Read every frame, so a resized window is filled correctly from the next frame on.
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const ViewMapping mapping{design, {static_cast<float>(width), static_cast<float>(height)}};

  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  m_texts.beginFrame();
  for (const DrawCommand& step : frame) {
    // Steps that would show nothing are dropped before their texture is asked for, so an invisible
    // image is not loaded for drawing.
    if (step.color.a == 0 || step.size.width <= 0 || step.size.height <= 0) continue;
    switch (step.kind) {
      case DrawCommand::Kind::Rect:
        drawQuad(renderer, step, mapping, nullptr);
        break;
      case DrawCommand::Kind::Image:
        if (SDL_Texture* texture = m_images.texture(renderer, step.image)) drawQuad(renderer, step, mapping, texture);
        break;
      case DrawCommand::Kind::Text:
        if (SDL_Texture* texture = m_texts.texture(renderer, step, mapping.scale()))
          drawQuad(renderer, step, mapping, texture);
        break;
    }
  }
  m_texts.endFrame();
}

// A null texture gives a plain coloured quad; otherwise the step's colour and alpha multiply the
// texture's.
void FrameDrawer::drawQuad(SDL_Renderer* renderer, const DrawCommand& step, const ViewMapping& mapping,
                           SDL_Texture* texture) {
  // Node space has y upward, so the texture's top row belongs to the rectangle's top edge.
  struct Corner {
    Vec2 node;
    SDL_FPoint texel;
  };
  const float w = step.size.width;
  const float h = step.size.height;
  // The corners run clockwise from the top left. For a 100x40 rectangle, node point (0, 40) takes
  // texel (0, 0) and (100, 0) takes (1, 1).
  const Corner corners[4] = {{{0, h}, {0, 0}}, {{w, h}, {1, 0}}, {{w, 0}, {1, 1}}, {{0, 0}, {0, 1}}};
  const SDL_Color color{step.color.r, step.color.g, step.color.b, step.color.a};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 pixel = mapping.toTarget(step.transform.apply(corners[i].node));
    vertices[i] = SDL_Vertex{{pixel.x, pixel.y}, color, corners[i].texel};
  }
  // The two triangles share the diagonal from corner 0 to corner 2.
  static constexpr int kTriangles[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, vertices, 4, kTriangles, 6);
}

}  // namespace engine
