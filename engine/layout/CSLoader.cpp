// Reading, parsing (once per file and text for the process) and building layout files, with
// embedded layouts loaded on the way and refused when they embed themselves, nest too deep or
// grow too big.
#include "engine/layout/CSLoader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/NodeBuilder.h"
#include "engine/layout/ProjectNode.h"

namespace engine {
namespace {

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// A layout file as parsed, with the text it was parsed from.
struct Parsed {
    std::string text;
    LayoutDesc layout;                             // without its timeline, which is below
    std::shared_ptr<const TimelineDesc> timeline;  // null when the file has none
};

// Read and parsed; `error` is one line naming the file. Kept for the process while the file
// reads the same: the table's layout is read at the title, as the table opens and for each
// deal, and parsing it costs more than building it.
std::shared_ptr<const Parsed> readLayout(const std::string& file, std::string& error) {
    if (!FileUtils::isSafeRelativeName(file)) {
        error = "layout " + quoted(file) + ": refused, the name leaves the search paths";
        return nullptr;
    }
    auto text = FileUtils::getInstance().getContents(file);
    if (!text) {
        error = "layout " + quoted(file) + ": not found in the search paths";
        return nullptr;
    }
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const Parsed>> known;
    const std::lock_guard lock(guard);
    if (const auto found = known.find(file); found != known.end() && found->second->text == *text)
        return found->second;
    LayoutParseResult parsed = parseLayout(*text, file);
    if (!parsed.layout) {
        error = std::move(parsed.error);
        known.erase(file);
        return nullptr;
    }
    auto entry = std::make_shared<Parsed>();
    entry->text = std::move(*text);
    if (parsed.layout->timeline)
        entry->timeline = std::make_shared<const TimelineDesc>(std::move(*parsed.layout->timeline));
    parsed.layout->timeline.reset();
    entry->layout = std::move(*parsed.layout);
    known[file] = entry;
    return entry;
}

ActionTimeline* timelineOf(const Parsed& parsed, const std::string& file) {
    return ActionTimeline::create(
        parsed.timeline ? parsed.timeline : std::make_shared<const TimelineDesc>(), file);
}

int countNodes(const NodeDesc& d) {
    int n = 1;
    for (const NodeDesc& c : d.children) n += countNodes(c);
    return n;
}

void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

// One createNode or imagesOf call: the files being read, outermost first, and their nodes so
// far.
class Load {
  public:
    Node* file(const std::string& name, std::string& error) {
        auto layout = enter(name, error);
        if (!layout) return nullptr;
        NodeBuilder builder([this](ProjectNode& node, const NodeDesc& d, std::string& e) {
            return embed(node, d, e);
        });
        Node* root = builder.build(layout->layout.root, error);
        stack_.pop_back();
        return root;
    }

    // The image files `name` shows as built, with those of the layouts it embeds, each once,
    // in the order met.
    bool images(const std::string& name, std::vector<std::string>& found, std::string& error) {
        auto layout = enter(name, error);
        if (!layout) return false;
        const bool read = nodeImages(layout->layout.root, found, error);
        stack_.pop_back();
        return read;
    }

  private:
    std::vector<std::string> stack_;
    int nodes_ = 0;

    std::shared_ptr<const Parsed> enter(const std::string& name, std::string& error) {
        if (std::find(stack_.begin(), stack_.end(), name) != stack_.end()) {
            error = "layout " + quoted(stack_.back()) + ": embeds " + quoted(name) +
                    ", which embeds it back";
            return nullptr;
        }
        if (static_cast<int>(stack_.size()) > CSLoader::kMaxEmbedDepth) {
            error = "layout " + quoted(stack_.back()) + ": embeds layouts deeper than " +
                    std::to_string(CSLoader::kMaxEmbedDepth) + " files";
            return nullptr;
        }
        auto layout = readLayout(name, error);
        if (!layout) {
            if (!stack_.empty()) error += " (embedded by " + quoted(stack_.back()) + ")";
            return nullptr;
        }
        nodes_ += countNodes(layout->layout.root);
        if (nodes_ > kMaxLayoutNodes) {
            error = "layout " + quoted(name) + ": builds more than " +
                    std::to_string(kMaxLayoutNodes) + " nodes with the layouts it embeds";
            return nullptr;
        }
        stack_.push_back(name);
        return layout;
    }

    // Hidden nodes and a button's other states show nothing yet.
    bool nodeImages(const NodeDesc& d, std::vector<std::string>& found, std::string& error) {
        if (!d.visible) return true;
        const bool dimmed = d.kind == NodeKind::Button && !d.bright && !d.disabledImage.empty();
        addOnce(found, dimmed ? d.disabledImage : d.image);
        // An atlas label's character map is a picture too.
        if (d.kind == NodeKind::TextAtlas) addOnce(found, d.font);
        if (d.kind == NodeKind::ProjectNode && !images(d.file, found, error)) return false;
        for (const NodeDesc& child : d.children)
            if (!nodeImages(child, found, error)) return false;
        return true;
    }

    // The embedded root's children become the node's; its size and timeline come along.
    bool embed(ProjectNode& node, const NodeDesc& d, std::string& error) {
        auto layout = enter(d.file, error);
        if (!layout) return false;
        NodeBuilder builder(
            [this](ProjectNode& n, const NodeDesc& nd, std::string& e) { return embed(n, nd, e); });
        const bool built = builder.addChildren(node, layout->layout.root.children, error);
        stack_.pop_back();
        if (!built) return false;
        if (layout->layout.root.size) node.setContentSize(*layout->layout.root.size);
        if (layout->timeline) node.setTimeline(timelineOf(*layout, d.file));
        return true;
    }
};

}  // namespace

Node* CSLoader::createNode(const std::string& file) {
    std::string error;
    Node* root = Load().file(file, error);
    if (!root) log("%s", error.c_str());
    return root;
}

std::vector<std::string> CSLoader::imagesOf(const std::string& file) {
    std::string error;
    std::vector<std::string> found;
    if (!Load().images(file, found, error)) {
        log("%s", error.c_str());
        return {};
    }
    return found;
}

ActionTimeline* CSLoader::createTimeline(const std::string& file) {
    std::string error;
    auto layout = readLayout(file, error);
    if (!layout) {
        log("%s", error.c_str());
        return nullptr;
    }
    if (!layout->timeline)
        log("layout \"%s\": has no timeline; an empty one stands in", file.c_str());
    return timelineOf(*layout, file);
}

}  // namespace engine
