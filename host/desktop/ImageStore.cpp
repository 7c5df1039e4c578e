/*
 * Loads an image on its first request and turns its pixels into a texture on its first draw. Size
 * and texture requests share one map lookup, so whichever comes first reads the file and the other
 * finds the entry. Once the texture exists the surface is freed, while the size stays in the
 * entry.
 */
#include "host/desktop/ImageStore.h"

#include <SDL_image.h>

namespace desktop {

using namespace engine;

ImageStore::~ImageStore() {
  for (auto& [file, image] : m_images) {
    if (image.pixels) SDL_FreeSurface(image.pixels);
    if (image.texture) SDL_DestroyTexture(image.texture);
  }
}

ImageStore::Image& ImageStore::image(const std::string& file) {
  auto found = m_images.find(file);
  if (found != m_images.end()) return found->second;
  Image loaded;
  const std::string path = m_assets.existing(file);
  if (!path.empty()) loaded.pixels = IMG_Load(path.c_str());
  if (loaded.pixels) loaded.size = Size{static_cast<float>(loaded.pixels->w), static_cast<float>(loaded.pixels->h)};
  return m_images.emplace(file, loaded).first->second;
}

void ImageStore::clearTextures() {
  for (auto it = m_images.begin(); it != m_images.end();) {
    if (it->second.texture) {
      SDL_DestroyTexture(it->second.texture);
      // The whole entry goes, because its pixels were freed when the texture was made. Entries
      // without a texture stay, as surfaces need no renderer.
      it = m_images.erase(it);
    } else {
      ++it;
    }
  }
}

std::optional<Size> ImageStore::pixelSize(const std::string& file) { return image(file).size; }

SDL_Texture* ImageStore::texture(SDL_Renderer* renderer, const std::string& file) {
  Image& found = image(file);
  if (!found.texture && found.pixels) {
    found.texture = SDL_CreateTextureFromSurface(renderer, found.pixels);
    if (found.texture) {
      SDL_SetTextureBlendMode(found.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(found.texture, SDL_ScaleModeLinear);
      SDL_FreeSurface(found.pixels);
      found.pixels = nullptr;
    }
  }
  return found.texture;
}

}  // namespace desktop
