// A layout about to be shown, for a backend that can make its pictures and texts before its
// first frame: the window makes them while the finger is still on the button that opens it.
// Without one installed (headless, the browser), the layout is only built. Main thread only.
#pragma once

#include <functional>

namespace engine {

class Node;

using DrawAheadHandler = std::function<void(Node& layout)>;

// nullptr removes the installed one.
void setDrawAhead(DrawAheadHandler handler);
// Builds `layout` (its labels measure, its fonts open) and hands it to the handler; the layout
// is let go afterwards, what the handler made of it stays a while for the screen that shows it.
void drawAhead(const std::function<Node*()>& layout);

}  // namespace engine
