#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/motion/Action.h"

namespace engine {

// Moves to a point. Each step adds its own change to wherever the node is, so moves that run
// at once add up and a position set from outside is kept.
class MoveTo : public IntervalAction {
 public:
  static MoveTo* create(double duration, Vec2 destination);
  MoveTo(double duration, Vec2 destination) : IntervalAction(duration), m_destination(destination) {}

 protected:
  void begin() override;
  void apply(double progress) override;

 private:
  Vec2 m_destination;
  Vec2 m_origin;
  Vec2 m_lastSet;
  double m_driftX = 0, m_driftY = 0;
};

class ScaleTo : public IntervalAction {
 public:
  static ScaleTo* create(double duration, float scale);
  ScaleTo(double duration, float scale) : IntervalAction(duration), m_toX(scale), m_toY(scale) {}

 protected:
  void begin() override;
  void apply(double progress) override;

 private:
  float m_toX, m_toY;
  float m_fromX = 1, m_fromY = 1;
};

// Turns by an angle in degrees, clockwise when positive.
class RotateBy : public IntervalAction {
 public:
  static RotateBy* create(double duration, float degrees);
  RotateBy(double duration, float degrees) : IntervalAction(duration), m_degrees(degrees) {}

 protected:
  void begin() override;
  void apply(double progress) override;

 private:
  float m_degrees;
  float m_from = 0;
};

// Hides and shows the node `times` times; the node ends as visible as it began.
class Blink : public IntervalAction {
 public:
  static Blink* create(double duration, int times);
  Blink(double duration, int times) : IntervalAction(duration), m_times(times) {}
  void stop() override;

 protected:
  void begin() override;
  void apply(double progress) override;

 private:
  int m_times;
  bool m_wasVisible = true;
};

class FadeOut : public IntervalAction {
 public:
  static FadeOut* create(double duration);
  explicit FadeOut(double duration) : IntervalAction(duration) {}

 protected:
  void begin() override;
  void apply(double progress) override;

 private:
  float m_from = 255;
};

// Runs an action `times` times in a row, starting it afresh from where the node stands.
class Repeat : public Action {
 public:
  static Repeat* create(Action* action, int times);
  Repeat(Action* action, int times) : m_action(action), m_times(times) {}
  void start(Node* target) override;
  double advance(double elapsed) override;
  void stop() override;
  double duration() const override { return m_action->duration() * m_times; }

 private:
  RefPtr<Action> m_action;
  int m_times;
  int m_finished = 0;
  bool m_running = false;
};

// Runs actions one after another.
class Sequence : public Action {
 public:
  static Sequence* create(std::vector<Action*> actions);
  explicit Sequence(std::vector<Action*> actions);
  void start(Node* target) override;
  double advance(double elapsed) override;
  void stop() override;
  double duration() const override;

 private:
  std::vector<RefPtr<Action>> m_actions;
  std::size_t m_current = 0;
  bool m_running = false;
};

// Runs actions at once; it lasts as long as the longest of them.
class Spawn : public Action {
 public:
  static Spawn* create(std::vector<Action*> actions);
  explicit Spawn(std::vector<Action*> actions);
  void start(Node* target) override;
  double advance(double elapsed) override;
  void stop() override;
  double duration() const override;

 private:
  std::vector<RefPtr<Action>> m_actions;
  double m_elapsed = 0;
};

// A step that takes no time and calls back with the node.
class CallFuncN : public Action {
 public:
  static CallFuncN* create(std::function<void(Node*)> callback);
  explicit CallFuncN(std::function<void(Node*)> callback) : m_callback(std::move(callback)) {}
  double advance(double elapsed) override;
  double duration() const override { return 0; }

 private:
  std::function<void(Node*)> m_callback;
};

}  // namespace engine
