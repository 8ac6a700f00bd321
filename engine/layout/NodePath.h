// Finding nodes of a loaded layout by name.
#pragma once

#include <string_view>

namespace engine {

class Node;

// "Panel_down/Button_5": each part names a direct child of the one before; "" is `root`
// itself. Null when any part is missing.
Node* findNodeByPath(Node* root, std::string_view path);
// The first node called `name` below `root`, depth first in drawing order.
Node* findDescendantByName(Node* root, std::string_view name);

}  // namespace engine
