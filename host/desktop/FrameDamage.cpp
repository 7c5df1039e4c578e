#include "host/desktop/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace desktop {

using namespace engine;

namespace {

// Past this share of the screen, one full redraw costs less than many clipped ones.
constexpr double kWholeScreenShare = 0.6;

std::size_t hashOf(const DrawCommand& step) {
  std::size_t seed = static_cast<std::size_t>(step.kind);
  const auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
  for (const float number : {step.transform.a, step.transform.b, step.transform.c, step.transform.d, step.transform.tx,
                             step.transform.ty, step.size.width, step.size.height})
    mix(std::hash<float>{}(number));
  mix(static_cast<std::size_t>(step.color.r) << 24 | step.color.g << 16 | step.color.b << 8 | step.color.a);
  mix(std::hash<std::string_view>{}(step.image));
  mix(std::hash<std::string_view>{}(step.text));
  return seed;
}

struct StepHash {
  std::size_t operator()(const DrawCommand* step) const { return hashOf(*step); }
};
struct StepEqual {
  bool operator()(const DrawCommand* left, const DrawCommand* right) const { return *left == *right; }
};

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Joins overlapping rectangles until none overlap, so that no pixel is drawn twice.
void merge(std::vector<SDL_Rect>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < rects.size() && !joined; ++j)
        if (overlaps(rects[i], rects[j])) {
          SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
  }
}

}  // namespace

SDL_Rect pixelBounds(const DrawCommand& step, const ViewMapping& mapping) {
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const Vec2 corner :
       {Vec2{0, 0}, Vec2{step.size.width, 0}, Vec2{0, step.size.height}, Vec2{step.size.width, step.size.height}}) {
    const Vec2 pixel = mapping.toTarget(step.transform.apply(corner));
    left = std::min(left, pixel.x);
    right = std::max(right, pixel.x);
    top = std::min(top, pixel.y);
    bottom = std::max(bottom, pixel.y);
  }
  const int x = static_cast<int>(std::floor(left)) - 1;
  const int y = static_cast<int>(std::floor(top)) - 1;
  return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

std::optional<std::vector<SDL_Rect>> frameDamage(const DrawList& shown, const DrawList& next,
                                                 const ViewMapping& mapping, SDL_Rect screen) {
  // Each step of the frame on screen, matched with an equal one of the next frame if any.
  std::unordered_multimap<const DrawCommand*, std::size_t, StepHash, StepEqual> unmatched;
  for (std::size_t i = 0; i < shown.size(); ++i) unmatched.emplace(&shown[i], i);

  std::vector<SDL_Rect> rects;
  const auto damage = [&](const DrawCommand& step) {
    SDL_Rect bounds = pixelBounds(step, mapping);
    if (SDL_IntersectRect(&bounds, &screen, &bounds)) rects.push_back(bounds);
  };
  std::vector<std::size_t> keptOrder;  // indices into `shown` of the steps that stay, in next order
  for (const DrawCommand& step : next) {
    const auto found = unmatched.find(&step);
    if (found == unmatched.end()) {
      damage(step);
      continue;
    }
    keptOrder.push_back(found->second);
    unmatched.erase(found);
  }
  // A change of order among the steps that stay changes what covers what anywhere.
  if (!std::is_sorted(keptOrder.begin(), keptOrder.end())) return std::nullopt;
  for (const auto& [step, index] : unmatched) damage(*step);

  merge(rects);
  double area = 0;
  for (const SDL_Rect& rect : rects) area += static_cast<double>(rect.w) * rect.h;
  if (area > kWholeScreenShare * screen.w * screen.h) return std::nullopt;
  return rects;
}

}  // namespace desktop
