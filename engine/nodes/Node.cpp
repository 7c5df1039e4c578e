/*
 * Implements the scene graph: a parent owns its children through counted references, and each
 * child points back with a plain m_parent. Entering and leaving the running scene spreads from a
 * node down to its children. Actions, schedules and touch listeners are kept by the Director's
 * managers under the node's bare address, so both cleanup() and the destructor withdraw them.
 * Positions are worked out on demand by multiplying transforms up the parent chain.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director/Director.h"
#include "engine/motion/Action.h"

namespace engine {

Node* Node::create() { return makeNode<Node>(); }

Node::Node() = default;

Node::~Node() {
  // A child held elsewhere outlives this node, so its back pointer must not be left dangling.
  for (const RefPtr<Node>& child : m_children) child->m_parent = nullptr;
  Director& director = Director::instance();
  director.actionManager().removeAllActionsFromTarget(this);
  director.scheduler().unscheduleAll(this);
  director.touchDispatcher().removeListenersFor(this);
}

bool Node::init() { return true; }

// The newest child goes behind every child of its z-order or lower.
void Node::insertChild(Node* child) {
  // Stopping at the first strictly higher z-order keeps a sorted list sorted: among 0, 0, 5 a new
  // 0 becomes the third child.
  auto at = std::find_if(m_children.begin(), m_children.end(),
                         [child](const RefPtr<Node>& held) { return held->m_zOrder > child->m_zOrder; });
  m_children.insert(at, RefPtr<Node>(child));
}

void Node::addChild(Node* child, int zOrder, int tag) {
  // A child that already has a parent is ignored, not moved; remove it from there first.
  if (!child || child->m_parent || child == this) return;
  child->m_zOrder = zOrder;
  insertChild(child);
  child->m_parent = this;
  if (tag != kNoTag) child->m_tag = tag;
  // Comes last, so that onEnter() handlers find the child already linked to its parent.
  if (m_running) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanupChild) {
  auto found = std::find_if(m_children.begin(), m_children.end(),
                            [child](const RefPtr<Node>& held) { return held.get() == child; });
  if (found == m_children.end()) return;
  // Keeps the child alive through its handlers and the erase below, which may drop the last other
  // reference.
  RefPtr<Node> keep = *found;
  if (child->m_running) child->onExit();
  if (cleanupChild) child->cleanup();
  child->m_parent = nullptr;
  // The exit handlers may have changed the children; find the child again.
  m_children.erase(std::find_if(m_children.begin(), m_children.end(),
                                [child](const RefPtr<Node>& held) { return held.get() == child; }));
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanupChild);
}

void Node::removeFromParent(bool cleanupChild) {
  // The parent may have held the last reference, so this node can be gone when the call returns.
  if (m_parent) m_parent->removeChild(this, cleanupChild);
}

Node* Node::getChildByTag(int tag) const {
  for (const RefPtr<Node>& child : m_children)
    if (child->m_tag == tag) return child.get();
  return nullptr;
}

AffineTransform Node::nodeToParentTransform() const {
  // A point (x, y) maps to (a*x + c*y, b*x + d*y) plus the offset. At 90 degrees and scale 1, b is
  // -1 and c is 1, so (1, 0) goes to (0, -1): clockwise with y upward.
  float a = m_scaleX, b = 0, c = 0, d = m_scaleY;
  if (m_rotation != 0) {
    const double radians = static_cast<double>(m_rotation) * std::numbers::pi / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    a = cosine * m_scaleX;
    b = -sine * m_scaleX;
    c = sine * m_scaleY;
    d = cosine * m_scaleY;
  }
  float ax = 0, ay = 0;
  if (m_positionedByAnchor) {
    ax = m_anchor.x * m_contentSize.width;
    ay = m_anchor.y * m_contentSize.height;
  }
  // The offset puts the anchor point, once scaled and turned, exactly on m_position. For size 100
  // by 40, anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the offset is (200 -
  // 100, 100 - 40) = (100, 60), where the lower-left corner lands.
  return {a, b, c, d, m_position.x - (a * ax + c * ay), m_position.y - (b * ax + d * ay)};
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Each parent multiplies from the left, so the node's own transform applies first and the root's
  // last.
  for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
  return t;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().apply(Rect{0, 0, m_contentSize.width, m_contentSize.height});
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return nodeToWorldTransform().inverted().apply(worldPoint); }

Action* Node::runAction(Action* action) {
  Director::instance().actionManager().addAction(action, this);
  // Handed back even when null, which addAction ignores.
  return action;
}

void Node::stopAllActions() { Director::instance().actionManager().removeAllActionsFromTarget(this); }

std::size_t Node::runningActionCount() const { return Director::instance().actionManager().actionCount(this); }

void Node::pause() { m_paused = true; }
void Node::resume() { m_paused = false; }

void Node::scheduleUpdate() { Director::instance().scheduler().scheduleUpdate(this); }
void Node::unscheduleUpdate() { Director::instance().scheduler().unscheduleUpdate(this); }
void Node::update(float) {}

void Node::schedule(std::function<void(float)> step, float interval) {
  Director::instance().scheduler().schedule(this, std::move(step), interval);
}

void Node::unscheduleAll() { Director::instance().scheduler().unscheduleAll(this); }

void Node::onEnter() {
  // Set before the walk, so a child added by a handler enters through addChild; it is not in the
  // copy, so the walk does not enter it again. The parent test skips children removed meanwhile.
  m_running = true;
  const std::vector<RefPtr<Node>> children = m_children;
  for (const RefPtr<Node>& child : children)
    if (child->m_parent == this) child->onEnter();
}

void Node::onApplicationQuit() {
  const std::vector<RefPtr<Node>> children = m_children;  // a child may rearrange its siblings
  for (const RefPtr<Node>& child : children) child->onApplicationQuit();
}

void Node::onExit() {
  // Cleared first, so children added by exit handlers do not enter. A child that a handler removes
  // has had its onExit() from removeChild, and the parent test avoids a second one.
  m_running = false;
  const std::vector<RefPtr<Node>> children = m_children;
  for (const RefPtr<Node>& child : children)
    if (child->m_parent == this) child->onExit();
}

void Node::cleanup() {
  Director& director = Director::instance();
  director.actionManager().removeAllActionsFromTarget(this);
  director.scheduler().unscheduleAll(this);
  director.touchDispatcher().removeListenersFor(this);
  // The copy is taken after the managers let go, since releasing actions or listeners may itself
  // change the children.
  const std::vector<RefPtr<Node>> children = m_children;
  for (const RefPtr<Node>& child : children) child->cleanup();
}

void Node::draw(DrawList&, const AffineTransform&, Color4B) const {}

}  // namespace engine
