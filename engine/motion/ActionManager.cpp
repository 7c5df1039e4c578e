/*
 * Keeps one entry per node with actions, listing them in the order they were added, and advances
 * them frame by frame. Call-backs may add or remove actions or release nodes, so the code works on
 * copied or moved-out lists around calls into an action, and looks entries up again afterwards.
 * Entries hold plain node pointers, so a node must be taken out before it dies, as ~Node does.
 */
#include "engine/motion/ActionManager.h"

#include <algorithm>

#include "engine/motion/Action.h"
#include "engine/nodes/Node.h"

namespace engine {

std::vector<ActionManager::Entry>::iterator ActionManager::entryOf(const Node* target) {
  return std::find_if(m_entries.begin(), m_entries.end(), [target](const Entry& e) { return e.target == target; });
}

ActionManager::Entry* ActionManager::find(const Node* target) {
  const auto found = entryOf(target);
  return found == m_entries.end() ? nullptr : &*found;
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
  return const_cast<ActionManager*>(this)->find(target);
}

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  Entry* entry = find(target);
  if (!entry) entry = &m_entries.emplace_back(Entry{target, {}});
  // Stored before start(), which may run code that changes m_entries and leaves entry dangling.
  // Added while frame 7 is being stepped, an action first runs in frame 8; added between frames
  // with the counter at 7, it runs in 7.
  entry->actions.push_back({RefPtr<Action>(action), m_frames.firstFrameForNewWork()});
  action->start(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  const auto found = entryOf(target);
  if (found == m_entries.end()) return;
  // Take the entry out before stopping: stopping may release the last reference to an action.
  std::vector<Running> stopped = std::move(found->actions);
  m_entries.erase(found);
  for (Running& r : stopped) r.action->stop();
}

std::size_t ActionManager::actionCount(const Node* target) const {
  const Entry* entry = find(target);
  return entry ? entry->actions.size() : 0;
}

std::vector<Node*> ActionManager::targets() const {
  std::vector<Node*> nodes;
  for (const Entry& e : m_entries) nodes.push_back(e.target);
  return nodes;
}

void ActionManager::forget(Node* target, const Action* action) {
  const auto entry = entryOf(target);
  if (entry == m_entries.end()) return;
  auto found = std::find_if(entry->actions.begin(), entry->actions.end(),
                            [action](const Running& r) { return r.action.get() == action; });
  if (found != entry->actions.end()) entry->actions.erase(found);
  // An entry goes with its last action, so targets() lists no node without actions.
  if (entry->actions.empty()) m_entries.erase(entry);
}

void ActionManager::update(double elapsed) {
  // Hold every target for the length of the walk, so that a call-back that removes a node
  // cannot free it under our feet; then look each one up again before touching it.
  std::vector<RefPtr<Node>> targets;
  targets.reserve(m_entries.size());
  for (const Entry& e : m_entries) targets.emplace_back(e.target);

  for (const RefPtr<Node>& target : targets) {
    const Entry* entry = find(target.get());
    if (!entry) continue;
    // A copy, because advance() may change this list or reallocate m_entries; entry is not used
    // after this line.
    const std::vector<Running> actions = entry->actions;
    for (const Running& r : actions) {
      if (!target->isRunning() || target->isPaused()) break;
      // The copy can still hold actions stopped earlier in this walk; Action::stop() clears their
      // target, so the last test skips them.
      if (r.firstFrame > m_frames.frame || r.action->isDone() || r.action->target() != target.get()) continue;
      r.action->advance(elapsed);
      if (r.action->isDone()) forget(target.get(), r.action.get());
    }
  }
}

void ActionManager::clear() {
  // Emptied first, so a node destroyed while its actions stop finds no entry here.
  std::vector<Entry> all = std::move(m_entries);
  m_entries.clear();
  for (Entry& e : all)
    for (Running& r : e.actions) r.action->stop();
}

}  // namespace engine
