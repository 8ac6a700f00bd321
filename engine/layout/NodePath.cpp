// Name-path and depth-first name lookups over a node tree.
#include "engine/layout/NodePath.h"

#include <string>

#include "engine/core/Node.h"

namespace engine {

Node* findNodeByPath(Node* root, std::string_view path) {
    Node* node = root;
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        node = node->getChildByName(std::string(path.substr(0, slash)));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

Node* findDescendantByName(Node* root, std::string_view name) {
    if (!root) return nullptr;
    for (Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (Node* found = findDescendantByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace engine
