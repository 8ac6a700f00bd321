// The installed draw-ahead handler, if any, and the layouts handed to it.
#include "engine/core/DrawAhead.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

DrawAheadHandler& installed() {
    static DrawAheadHandler handler;
    return handler;
}

}  // namespace

void setDrawAhead(DrawAheadHandler handler) {
    installed() = std::move(handler);
}

void drawAhead(const std::function<Node*()>& layout, Ahead what) {
    // Held here so that a layout nobody else keeps lives through the handler.
    const RefPtr<Node> node(layout());
    if (node && installed()) installed()(*node, what);
}

}  // namespace engine
