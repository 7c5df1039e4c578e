#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

namespace engine {

class Action;

// A node of the scene tree. Children are kept in drawing order: by z-order, then by order of
// addition. A child's position is measured from its parent's lower-left corner.
class Node : public Ref {
 public:
  static constexpr int kNoTag = -1;

  static Node* create();
  Node();
  ~Node() override;

  // Subclasses override, call the base first, and report whether they could build themselves.
  virtual bool init();

  // --- the tree
  void addChild(Node* child, int zOrder = 0, int tag = kNoTag);
  // Removing stops the child's actions and schedules (cleanup) unless told otherwise.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  // The first child with this tag in child order, or null.
  Node* getChildByTag(int tag) const;
  const std::vector<RefPtr<Node>>& children() const { return m_children; }
  Node* parent() const { return m_parent; }

  int zOrder() const { return m_zOrder; }
  int tag() const { return m_tag; }
  void setTag(int tag) { m_tag = tag; }
  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }

  // --- placement
  Vec2 position() const { return m_position; }
  void setPosition(Vec2 p) { m_position = p; }
  void setPosition(float x, float y) { m_position = {x, y}; }
  Vec2 anchorPoint() const { return m_anchor; }
  void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
  // Whether the position names the anchor point (true) or the lower-left corner (false).
  bool positionedByAnchor() const { return m_positionedByAnchor; }
  void setPositionedByAnchor(bool byAnchor) { m_positionedByAnchor = byAnchor; }
  Size contentSize() const { return m_contentSize; }
  virtual void setContentSize(Size size) { m_contentSize = size; }
  float scaleX() const { return m_scaleX; }
  float scaleY() const { return m_scaleY; }
  void setScale(float s) { m_scaleX = m_scaleY = s; }
  void setScaleX(float s) { m_scaleX = s; }
  void setScaleY(float s) { m_scaleY = s; }
  // Degrees, clockwise.
  float rotation() const { return m_rotation; }
  void setRotation(float degrees) { m_rotation = degrees; }

  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  // The node's rectangle in its parent's coordinates, anchor, scale and rotation applied.
  Rect boundingBox() const;
  // A point of the design area in this node's own coordinates.
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;

  // --- look
  Color3B color() const { return m_color; }
  void setColor(Color3B c) { m_color = c; }
  std::uint8_t opacity() const { return m_opacity; }
  void setOpacity(std::uint8_t o) { m_opacity = o; }
  bool cascadesColor() const { return m_cascadeColor; }
  void setCascadeColorEnabled(bool on) { m_cascadeColor = on; }
  bool cascadesOpacity() const { return m_cascadeOpacity; }
  void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
  bool isVisible() const { return m_visible; }
  void setVisible(bool v) { m_visible = v; }

  // --- motion
  Action* runAction(Action* action);
  void stopAllActions();
  std::size_t runningActionCount() const;
  // The node's own pause of its actions and schedules; it lasts until resume().
  void pause();
  void resume();
  bool isPaused() const { return m_paused; }

  // The per-frame update: update() is called every frame from the next one on.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float elapsed);
  // Calls `step` every `interval` seconds, from the next frame on.
  void schedule(std::function<void(float)> step, float interval);
  void unscheduleAll();

  // --- life in the running scene
  bool isRunning() const { return m_running; }
  virtual void onEnter();
  virtual void onExit();
  // Stops the actions, schedules and touch listeners of this node and its subtree.
  void cleanup();
  // The app is about to end by the user's leave (a closed window, a signal): the node and
  // its subtree may keep what they would otherwise lose.
  virtual void onApplicationQuit();

  // Appends this node's own drawing steps (not its children's).
  virtual void draw(DrawList& out, const AffineTransform& world, Color4B displayed) const;

 private:
  void insertChild(Node* child);

  std::vector<RefPtr<Node>> m_children;
  Node* m_parent = nullptr;
  int m_zOrder = 0;
  int m_tag = kNoTag;
  std::string m_name;

  Vec2 m_position;
  Vec2 m_anchor{0, 0};
  bool m_positionedByAnchor = true;
  Size m_contentSize;
  float m_scaleX = 1, m_scaleY = 1;
  float m_rotation = 0;

  Color3B m_color;
  std::uint8_t m_opacity = 255;
  bool m_cascadeColor = false;
  bool m_cascadeOpacity = false;
  bool m_visible = true;

  bool m_paused = false;
  bool m_running = false;
};

// Initialises a node made by the caller and hands it to the deferred release; null when there
// is no node or its init fails. A node whose init runs out of storage is destroyed before the
// failure passes on.
template <class T>
T* initNode(std::unique_ptr<T> node) {
  if (!node || !node->init()) return nullptr;
  node->autorelease();
  return node.release();
}

// Creates, initialises and hands a node to the deferred release; null when init fails.
template <class T, class... Args>
T* makeNode(Args&&... args) {
  return initNode(std::unique_ptr<T>(new T(std::forward<Args>(args)...)));
}

}  // namespace engine
