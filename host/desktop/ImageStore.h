#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "host/desktop/AssetLocator.h"

namespace desktop {

// The images of the assets, read once each (SDL2_image) and kept as textures once drawn.
// A missing or unreadable file is remembered as such and not read again.
class ImageStore {
 public:
  explicit ImageStore(const AssetLocator& assets) : m_assets(assets) {}
  // It keeps the locator by reference: a temporary one would not outlive it.
  explicit ImageStore(AssetLocator&&) = delete;
  ~ImageStore();
  ImageStore(const ImageStore&) = delete;
  ImageStore& operator=(const ImageStore&) = delete;

  std::optional<engine::Size> pixelSize(const std::string& file);
  // Null when the image cannot be had.
  SDL_Texture* texture(SDL_Renderer* renderer, const std::string& file);
  // Lets go of the textures (their renderer is about to go); the pixels are read again.
  void clearTextures();

 private:
  struct Image {
    std::optional<engine::Size> size;
    SDL_Surface* pixels = nullptr;  // until the texture is made
    SDL_Texture* texture = nullptr;
  };
  Image& image(const std::string& file);

  const AssetLocator& m_assets;
  std::map<std::string, Image> m_images;
};

}  // namespace desktop
