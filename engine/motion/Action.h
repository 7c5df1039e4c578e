#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something a node does over time. The action manager starts it on its node and advances it
// frame by frame; a finished action hands back the part of the frame it did not use, so that
// sequences and repeats stay exact.
class Action : public Ref {
 public:
  virtual void start(Node* target);
  // Advances by `elapsed` seconds. Once finished, returns the part of `elapsed` left over.
  virtual double advance(double elapsed) = 0;
  // Ends the action early: it leaves its node alone from now on.
  virtual void stop() { m_target = nullptr; }
  virtual double duration() const = 0;
  bool isDone() const { return m_done; }
  Node* target() const { return m_target; }

 protected:
  Node* m_target = nullptr;
  bool m_done = false;
};

// An action that runs for a fixed time and shows its progress t from 0 to 1.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double duration) : m_duration(duration) {}
  void start(Node* target) override;
  double advance(double elapsed) override;
  double duration() const override { return m_duration; }

 protected:
  virtual void begin() {}
  virtual void apply(double progress) = 0;

 private:
  double m_duration;
  double m_elapsed = 0;
};

}  // namespace engine
