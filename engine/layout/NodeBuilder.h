// Turns checked node descriptions into engine nodes. Embedded layouts are loaded through the
// loader's hook, so the builder itself never reads files.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/LayoutDesc.h"

namespace engine {

class Node;
class ProjectNode;

class NodeBuilder {
  public:
    // Fills an embedded node from its file; false with `error` set when that fails.
    using EmbedHook =
        std::function<bool(ProjectNode& node, const NodeDesc& desc, std::string& error)>;

    explicit NodeBuilder(EmbedHook embed) : embed_(std::move(embed)) {}

    // The node (marked for automatic release) with its subtree, or null with `error` set.
    Node* build(const NodeDesc& desc, std::string& error);
    // Builds each description and adds it to `parent` the way its kind takes children.
    bool addChildren(Node& parent, const std::vector<NodeDesc>& children, std::string& error);

  private:
    Node* create(const NodeDesc& desc);
    EmbedHook embed_;
};

}  // namespace engine
