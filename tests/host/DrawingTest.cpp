// What the desktop host draws, read back pixel by pixel from an offscreen window (1024 x 768,
// design 1024 x 768: one design unit is one pixel, y upward).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/motion/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "tests/host/OffscreenHost.h"

using engine::Color4B;
using engine::Director;
using engine::Vec2;

namespace {

// One step of the engine's clock, so sixty calls of mainLoop with it make one second.
constexpr float kFrame = 1.0f / 60;

// Near enough after blending and linear filtering.
void expectColour(Color4B actual, Color4B expected, int tolerance = 3) {
  // Only red, green and blue are compared; the alpha given in an expected colour has no effect.
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

constexpr Color4B kBlack{0, 0, 0, 255};

// Each test builds its nodes under a fresh running scene, calls draw() and probes the pixels. The
// view is a member, so the host already exists when the constructor's body creates the scene.
class Drawing : public ::testing::Test {
 protected:
  // The locator is a parameter so that a derived fixture can serve its own pictures in place of
  // the source assets.
  explicit Drawing(desktop::AssetLocator assets = hosttest::sourceAssets()) : view({1024, 768}, {1024, 768}, assets) {
    scene = engine::Scene::create();
    Director::instance().runWithScene(scene);
  }

  // Draws the scene as it stands and reads it back. No time passes here: actions advance only
  // through Director::mainLoop, so a test can draw at any moment without moving them.
  hosttest::FramePixels draw() {
    view.host.drawFrame(Director::instance().drawScene());
    return hosttest::FramePixels(view.host);
  }

  hosttest::OffscreenView view;
  engine::Scene* scene = nullptr;
};

// A layer's position is its lower left corner, so this one covers x 100..300 and y 100..200. The
// probes stand one unit inside two opposite corners, then five units outside the left and top
// edges.
TEST_F(Drawing, AColouredLayerFillsItsRectangleWithItsColour) {
  auto* layer = engine::LayerColor::create({30, 160, 90, 255}, 200, 100);
  layer->setPosition(100, 100);
  scene->addChild(layer);
  auto* veil = engine::LayerColor::create({255, 255, 255, 128}, 50, 50);
  veil->setPosition(600, 600);
  scene->addChild(veil);

  const hosttest::FramePixels pixels = draw();
  expectColour(pixels.at({200, 150}), {30, 160, 90, 255});
  expectColour(pixels.at({101, 101}), {30, 160, 90, 255});
  expectColour(pixels.at({299, 199}), {30, 160, 90, 255});
  expectColour(pixels.at({95, 150}), kBlack);
  expectColour(pixels.at({200, 205}), kBlack);
  // Half-transparent white over black.
  expectColour(pixels.at({625, 625}), {128, 128, 128, 255});
}

// The reported size is what other nodes are laid out by, so ink outside it would overlap its
// neighbours or be cut. Mixed scripts matter here because one font may not hold all of these
// characters.
TEST_F(Drawing, ALabelOfChineseAndPhoneticTextDrawsItsInkInsideTheSizeItReports) {
  auto* label = engine::Label::createWithSystemFont("英语 [ˈɪŋɡlɪʃ] ʃʒθðæɔʌ", "Arial", 40);
  label->setColor({255, 80, 80});
  label->setPosition(512, 384);
  scene->addChild(label);
  const engine::Size size = label->contentSize();
  // A size near zero would make the box below meaningless, so the test stops here if the text was
  // not measured.
  ASSERT_GT(size.width, 200);
  ASSERT_GT(size.height, 30);

  const hosttest::FramePixels pixels = draw();
  const SDL_Rect ink = pixels.inkBounds();
  // The label is centred on its position. Pixel rows count downward, but 384 is the middle of 768,
  // so the same number serves both ways. Rounding outward and adding one keeps partly covered edge
  // pixels inside: a width of 300.5 gives x 361 and w 302, ending at 663 where the exact edge is
  // 662.25.
  const SDL_Rect box{static_cast<int>(std::floor(512 - size.width / 2)),
                     static_cast<int>(std::floor(384 - size.height / 2)), static_cast<int>(std::ceil(size.width)) + 1,
                     static_cast<int>(std::ceil(size.height)) + 1};
  // An empty ink rectangle could pass the bounds checks without any text drawn.
  ASSERT_GT(ink.w, 0);
  EXPECT_GE(ink.x, box.x);
  EXPECT_GE(ink.y, box.y);
  EXPECT_LE(ink.x + ink.w, box.x + box.w);
  EXPECT_LE(ink.y + ink.h, box.y + box.h);
  // The Chinese stands at the left, the phonetic symbols at the right: both have ink.
  EXPECT_GT(pixels.inkCount({box.x, box.y, box.w / 5, box.h}), 100);
  // Looks at the right two fifths of the box, starting three fifths across, so missing phonetic
  // glyphs cannot hide behind the Chinese ink.
  EXPECT_GT(pixels.inkCount({box.x + box.w * 3 / 5, box.y, box.w * 2 / 5, box.h}), 100);
  // The ink takes the label's colour: red over green and blue everywhere.
  int reddish = 0;
  for (int y = ink.y; y < ink.y + ink.h; ++y) {
    for (int x = ink.x; x < ink.x + ink.w; ++x) {
      const Color4B c = pixels.atPixel(x, y);
      // Pixels with red of 40 or less are skipped, since at the faint edges of glyphs the hue is
      // too weak to judge. One pixel of the wrong hue outweighs a thousand right ones.
      if (c.r > 40) reddish += c.r >= c.g && c.r >= c.b ? 1 : -1000;
    }
  }
  EXPECT_GT(reddish, 0);
}

TEST_F(Drawing, ATextBoxWrapsItsTextInsideTheBox) {
  const std::string text = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  // Forty characters about 20 units wide need some 800 units, so a box 200 wide takes at least
  // four lines.
  auto* label = engine::Label::createWithSystemFont(text, "Arial", 20, {200, 300}, engine::HorizontalAlignment::Center,
                                                    engine::VerticalAlignment::Top);
  label->setPosition(512, 384);
  scene->addChild(label);

  const hosttest::FramePixels pixels = draw();
  const SDL_Rect ink = pixels.inkBounds();
  // The box is 200 by 300 around (512, 384): x 412..612 and, in pixel rows, 234..534. The right
  // limit of 613 allows one pixel for rounding.
  EXPECT_GE(ink.x, 412);
  EXPECT_LE(ink.x + ink.w, 613);
  // Forty characters of 20 units do not fit on one 200-wide line: several lines from the top.
  EXPECT_LE(ink.y, 234 + 10);
  // Text left on one line would be only about 20 pixels high.
  EXPECT_GT(ink.h, 80);
}

// The layer is pure red over black, so the red channel read back is a direct measure of the
// opacity.
TEST_F(Drawing, FadingOutLowersTheOpacityUntilNothingShows) {
  auto* layer = engine::LayerColor::create({255, 0, 0, 255}, 100, 100);
  layer->setPosition(400, 300);
  scene->addChild(layer);
  layer->runAction(engine::FadeOut::create(1.0));
  const Vec2 inside{450, 350};

  // The first frame starts the action, and the layer must still be almost fully opaque after it.
  Director::instance().mainLoop(kFrame);
  const int start = draw().at(inside).r;
  // Thirty frames are half a second of the one-second fade, so red should be near 127; the limits
  // of 90 and 170 leave room for a few frames either way.
  for (int i = 0; i < 30; ++i) Director::instance().mainLoop(kFrame);
  const int half = draw().at(inside).r;
  // Now 71 frames have passed, more than the 60 that the fade lasts, so the end value must be
  // exactly 0 and not merely small.
  for (int i = 0; i < 40; ++i) Director::instance().mainLoop(kFrame);
  const int end = draw().at(inside).r;

  EXPECT_GT(start, 240);
  EXPECT_GT(half, 90);
  EXPECT_LT(half, 170);
  EXPECT_EQ(end, 0);
}

// Checks that position, rotation and scale are combined in the right order, from the child's own
// space through its parent to the screen.
TEST_F(Drawing, AChildOfARotatedScaledParentLandsWhereTheTransformPutsIt) {
  auto* parent = engine::Node::create();
  parent->setPosition(512, 384);
  parent->setRotation(90);  // clockwise
  parent->setScale(2);
  auto* child = engine::LayerColor::create({0, 200, 255, 255}, 20, 10);
  child->setPosition(50, 0);
  parent->addChild(child);
  scene->addChild(parent);

  // The child covers x 50..70, y 0..10 of its parent; scaled by two that is 100..140 and
  // 0..20, and a quarter turn clockwise takes (x, y) to (y, -x): x 0..20, y -140..-100.
  const hosttest::FramePixels pixels = draw();
  // Traced back, this is the child's middle: (60, 5) in the parent doubles to (120, 10), turns to
  // (10, -120) and is added to (512, 384). The next two probes sit near opposite corners.
  expectColour(pixels.at({512 + 10, 384 - 120}), {0, 200, 255, 255});
  expectColour(pixels.at({512 + 2, 384 - 138}), {0, 200, 255, 255});
  expectColour(pixels.at({512 + 18, 384 - 102}), {0, 200, 255, 255});
  // Nothing where it would stand unrotated, or unscaled.
  expectColour(pixels.at({512 + 120, 384 + 10}), kBlack);
  // Turned but not scaled, the child would cover x 0..10 and y -70..-50, which holds this point.
  // The next probe lies just past the 20-unit side.
  expectColour(pixels.at({512 + 5, 384 - 60}), kBlack);
  expectColour(pixels.at({512 + 25, 384 - 120}), kBlack);
}

// Uses a text cache of its own with a hand-made command, so its entries are not mixed with those
// that the host draws.
TEST_F(Drawing, ALabelsTextIsRenderedOnceAndKeptUntilItChanges) {
  desktop::TextTextures texts(view.host.fonts(), view.host.layouter());
  SDL_Renderer* renderer = view.host.renderer();
  engine::DrawCommand step;
  step.kind = engine::DrawCommand::Kind::Text;
  step.text = "颜色 [ˈkʌlə]";
  step.style = {"Arial", 20};
  step.size = {120, 30};

  texts.beginFrame();
  SDL_Texture* first = texts.texture(renderer, step, 1);
  // The same command asked for twice in one frame must give back the same texture, not a second
  // rendering.
  EXPECT_EQ(texts.texture(renderer, step, 1), first);
  texts.endFrame();
  texts.beginFrame();
  // The texture was used in the frame before, so endFrame kept it and it is found again.
  EXPECT_EQ(texts.texture(renderer, step, 1), first);
  step.text = "红色";
  SDL_Texture* changed = texts.texture(renderer, step, 1);
  // The old texture was also used in this frame and is still alive, so the new one cannot have the
  // same address; this is why both count in size() below.
  EXPECT_NE(changed, first);
  texts.endFrame();
  // Null pointers would satisfy the equality checks above, so both textures are checked to be
  // real.
  ASSERT_NE(first, nullptr);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(texts.size(), 2u);
  // A frame that draws neither lets both go.
  texts.beginFrame();
  texts.endFrame();
  EXPECT_EQ(texts.size(), 0u);
}

// The host shows a frame like the last one without drawing it, and one that differs by
// drawing only where it changed: the pixels are the same as when the frame is drawn whole.
TEST_F(Drawing, AFrameDrawnWhereItChangedEqualsTheFrameDrawnWhole) {
  scene->addChild(engine::LayerColor::create({32, 78, 139, 255}, 1024, 768));
  auto* still = engine::Label::createWithSystemFont("[ˈkʌlə] 颜色 still", "Arial", 30);
  still->setPosition(300, 600);
  scene->addChild(still);
  auto* falling = engine::Label::createWithSystemFont("()olor", "Arial", 34);
  falling->setPosition(512, 500);
  scene->addChild(falling);
  auto* counter = engine::Label::createWithSystemFont("Total count:1", "Arial", 20);
  counter->setPosition(100, 740);
  scene->addChild(counter);
  auto* flower = engine::Sprite::create("xiaohonghua2.png");
  ASSERT_NE(flower, nullptr);
  flower->setPosition(380, 500);
  scene->addChild(flower);
  auto* leaving = engine::LayerColor::create({200, 40, 40, 255}, 80, 40);
  leaving->setPosition(700, 200);
  scene->addChild(leaving);

  desktop::DesktopHost& host = view.host;
  // The first present has no earlier frame to compare with and draws everything; the second finds
  // the same list and draws nothing.
  host.present(Director::instance().drawScene());
  host.present(Director::instance().drawScene());
  EXPECT_EQ(host.presentCounts().whole, 1);
  EXPECT_EQ(host.presentCounts().unchanged, 1);

  // The half unit puts glyph edges between pixels, so the redrawn area must cover partly touched
  // pixels too. The changes after it cover new text, a turned and enlarged sprite, a removed node
  // and an added one.
  falling->setPosition(512, 470.5f);
  counter->setString("Total count:2");
  flower->setRotation(30);
  flower->setScale(1.5f);
  leaving->removeFromParent();
  auto* arriving = engine::Label::createWithSystemFont("z", "fonts/Thonburi.ttf", 40);
  arriving->setPosition(512, 60);
  scene->addChild(arriving);
  // The list is kept so that the partial and the whole drawing below work from exactly the same
  // commands.
  const engine::DrawList next = Director::instance().drawScene();
  host.present(next);
  EXPECT_EQ(host.presentCounts().partial, 1);
  // The pixels must be read before drawFrame paints over them.
  const hosttest::FramePixels inParts(host);

  host.drawFrame(next);
  // No tolerance here: a single stale or doubly blended pixel at the border of a redrawn area
  // fails the test.
  EXPECT_EQ(inParts.differingPixels(hosttest::FramePixels(host)), 0);
}

// A 10 x 10 picture with a different colour in each quarter.
class DrawingSprites : public Drawing {
 protected:
  // folder() is static because it runs while the base class is still being built, before this
  // object has members of its own.
  DrawingSprites() : Drawing(desktop::AssetLocator(folder().path.string())) {}

  // Both statics are made on the first call and shared by the tests of this fixture, so the
  // picture is written once. A failed save is remembered and reported on every call.
  static hosttest::TemporaryFolder& folder() {
    static hosttest::TemporaryFolder made;
    static bool written = [] {
      SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
      const auto fill = [image](int x, int y, Color4B c) {
        SDL_Rect quarter{x, y, 5, 5};
        SDL_FillRect(image, &quarter, SDL_MapRGBA(image->format, c.r, c.g, c.b, c.a));
      };
      // Image rows run downward, so y 0 is the top half; the sprite test relies on this to catch a
      // picture drawn upside down.
      fill(0, 0, kTopLeft);
      fill(5, 0, kTopRight);
      fill(0, 5, kBottomLeft);
      fill(5, 5, kBottomRight);
      const bool saved = IMG_SavePNG(image, (made.path / "quarters.png").c_str()) == 0;
      SDL_FreeSurface(image);
      return saved;
    }();
    EXPECT_TRUE(written);
    return made;
  }

  static constexpr Color4B kTopLeft{255, 0, 0, 255};
  static constexpr Color4B kTopRight{0, 255, 0, 255};
  static constexpr Color4B kBottomLeft{0, 0, 255, 255};
  static constexpr Color4B kBottomRight{255, 255, 255, 255};
};

// The four colours differ, so a flip in either direction, or a quarter turn, changes at least one
// probe.
TEST_F(DrawingSprites, ASpriteStandsAtItsPositionAtItsScaleTheRightWayUp) {
  auto* sprite = engine::Sprite::create("quarters.png");
  ASSERT_NE(sprite, nullptr);
  sprite->setPosition(200, 300);
  sprite->setScale(3);
  scene->addChild(sprite);

  // Thirty units across, centred at (200, 300): x 185..215, y 285..315.
  const hosttest::FramePixels pixels = draw();
  // Each quarter is now 15 units wide. The probes keep 10 units from the middle lines, where
  // filtering would mix neighbouring colours; the black ones lie three units outside the edges.
  expectColour(pixels.at({190, 310}), kTopLeft);
  expectColour(pixels.at({210, 310}), kTopRight);
  expectColour(pixels.at({190, 290}), kBottomLeft);
  expectColour(pixels.at({210, 290}), kBottomRight);
  expectColour(pixels.at({182, 300}), kBlack);
  expectColour(pixels.at({218, 300}), kBlack);
  expectColour(pixels.at({200, 318}), kBlack);
}

// Callers get nullptr and must check it before they add the sprite to a scene.
TEST_F(DrawingSprites, AMissingImageMakesNoSprite) { EXPECT_EQ(engine::Sprite::create("nowhere.png"), nullptr); }

}  // namespace
