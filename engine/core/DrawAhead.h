// A layout about to be shown, for a backend that can make its pictures and texts before its
// first frame: the window makes them while the finger is still on the button that opens it, and
// measures its texts while the screen before it stands idle. Without one installed (headless,
// the browser), the layout is only built. Main thread only.
#pragma once

#include <functional>

namespace engine {

class Node;

enum class Ahead {
    Everything,  // its pictures and texts made, kept a while for the screen that shows them
    Measures,    // only its texts measured, which is remembered for good and holds no pixels
};

using DrawAheadHandler = std::function<void(Node& layout, Ahead what)>;

// nullptr removes the installed one.
void setDrawAhead(DrawAheadHandler handler);
// Builds `layout` (its labels measure, its fonts open) and hands it to the handler; the layout
// is let go afterwards.
void drawAhead(const std::function<Node*()>& layout, Ahead what = Ahead::Everything);

}  // namespace engine
