/*
 * Sets up a node of the design size and connects its touch handlers to the dispatcher on request.
 * The held listener doubles as the on/off state, so binding and m_touchListener must change
 * together.
 */
#include "engine/nodes/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() { return makeNode<Layer>(); }

bool Layer::init() {
  if (!Node::init()) return false;
  setPositionedByAnchor(false);
  // The anchor is the centre, yet the position still means the lower-left corner because of the
  // call above.
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::instance().winSize());
  return true;
}

void Layer::onTouchesBegan(const std::vector<Touch*>&, TouchEvent*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, TouchEvent*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, TouchEvent*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, TouchEvent*) {}

TouchListener* Layer::makeTouchListener() {
  TouchListener* listener = TouchListener::create();
  // The lambdas call virtual methods, so subclass overrides are reached. They hold a bare this, so
  // the listener must not fire after the layer is gone.
  listener->onTouchesBegan = [this](const std::vector<Touch*>& t, TouchEvent* e) { onTouchesBegan(t, e); };
  listener->onTouchesMoved = [this](const std::vector<Touch*>& t, TouchEvent* e) { onTouchesMoved(t, e); };
  listener->onTouchesEnded = [this](const std::vector<Touch*>& t, TouchEvent* e) { onTouchesEnded(t, e); };
  listener->onTouchesCancelled = [this](const std::vector<Touch*>& t, TouchEvent* e) { onTouchesCancelled(t, e); };
  return listener;
}

void Layer::setTouchEnabled(bool enabled) {
  // Without this, enabling twice would bind a second listener.
  if (enabled == isTouchEnabled()) return;
  TouchDispatcher& dispatcher = Director::instance().touchDispatcher();
  if (enabled) {
    m_touchListener = makeTouchListener();
    dispatcher.addListener(m_touchListener.get(), this);
  } else {
    // Listeners are bound per node; unbinding drops this layer's only one.
    dispatcher.removeListenersFor(this);
    m_touchListener.reset();
  }
}

}  // namespace engine
