// The node helpers of uiTools: the dialogs' open and close effects, timeline playback and
// re-parenting. Its calendar helpers are in tools/uiTools.h, below the scene graph.
#pragma once

#include <functional>
#include <string>

namespace engine {
class ActionTimeline;
class Node;
}  // namespace engine

namespace uiTools {

// Dialog open effect: scale from 0.3 to 1 with a bounce, then the callback if any.
void uiOpenEffect(engine::Node* node, const std::function<void(engine::Node*)>& callback,
                  float duration);
// Dialog close effect: its widgets stop taking touches, it shrinks to nothing, then the
// (required) callback runs.
void uiExitEffect(engine::Node* node, const std::function<void(engine::Node*)>& callback);
// Runs the file's timeline on the node from frame 0, looping or once.
engine::ActionTimeline* playTimeLineAni(engine::Node* node, const std::string& file, bool loop);
// Runs the file's timeline on the node stopped at still state n (frame 5 n).
engine::ActionTimeline* playTimeLineAni(engine::Node* node, const std::string& file, int n);
// Re-parents without stopping the node's actions, centred in the new parent.
void moveNodeToNodeChild(engine::Node* node, engine::Node* newParent, int zOrder);

}  // namespace uiTools
