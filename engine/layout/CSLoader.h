// Loads layout files by resource name: the node tree, and a new timeline per call. Bad input
// logs one line naming the file and the fault and gives null; nothing outside the search
// paths is read.
#pragma once

#include <string>
#include <vector>

namespace engine {

class ActionTimeline;
class Node;

class CSLoader {
  public:
    // How deep layouts may embed one another.
    static constexpr int kMaxEmbedDepth = 16;

    // The root node, marked for automatic release, or null.
    static Node* createNode(const std::string& file);
    // A new timeline of the file, not running, marked for automatic release, or null. A file
    // without a timeline gives an empty one (and a log line), so callers need not guard it.
    static ActionTimeline* createTimeline(const std::string& file);
    // The image files the layout shows as built (visible nodes, buttons in their state), its
    // own and those of the layouts it embeds, each once: for decoding them before they are
    // first drawn. Empty, after the log line, for a bad file.
    static std::vector<std::string> imagesOf(const std::string& file);
};

}  // namespace engine
