// Parses layout files: a table of node properties says which kinds take each key and how
// its value reads; anything else is refused with the node's path in the message.
#include "engine/layout/LayoutParser.h"

#include <array>
#include <utility>

#include "engine/core/BoundedJson.h"
#include "engine/layout/JsonRead.h"
#include "engine/layout/TimelineParser.h"

namespace engine {
namespace {

using jsonread::Json;
using namespace jsonread;

constexpr std::array<std::pair<std::string_view, NodeKind>, 13> kKindNames{{
    {"Node", NodeKind::Node},
    {"Sprite", NodeKind::Sprite},
    {"ImageView", NodeKind::ImageView},
    {"Button", NodeKind::Button},
    {"Text", NodeKind::Text},
    {"TextAtlas", NodeKind::TextAtlas},
    {"TextBMFont", NodeKind::TextBMFont},
    {"TextField", NodeKind::TextField},
    {"ListView", NodeKind::ListView},
    {"PageView", NodeKind::PageView},
    {"LoadingBar", NodeKind::LoadingBar},
    {"Panel", NodeKind::Panel},
    {"ProjectNode", NodeKind::ProjectNode},
}};

constexpr uint32_t bit(NodeKind k) {
    return 1u << static_cast<unsigned>(k);
}
constexpr uint32_t kAny = ~0u;
constexpr uint32_t kWidgets = bit(NodeKind::ImageView) | bit(NodeKind::Button) |
                              bit(NodeKind::Text) | bit(NodeKind::TextAtlas) |
                              bit(NodeKind::TextBMFont) | bit(NodeKind::TextField) |
                              bit(NodeKind::ListView) | bit(NodeKind::PageView) |
                              bit(NodeKind::LoadingBar) | bit(NodeKind::Panel);
constexpr uint32_t kImaged = bit(NodeKind::Sprite) | bit(NodeKind::ImageView) |
                             bit(NodeKind::LoadingBar) | bit(NodeKind::Panel);
constexpr uint32_t kTexts = bit(NodeKind::Text) | bit(NodeKind::TextAtlas) |
                            bit(NodeKind::TextBMFont) | bit(NodeKind::TextField) |
                            bit(NodeKind::Button);
constexpr uint32_t kFonts = bit(NodeKind::Text) | bit(NodeKind::TextBMFont) |
                            bit(NodeKind::TextField) | bit(NodeKind::Button);
constexpr uint32_t kBoxes =
    bit(NodeKind::Panel) | bit(NodeKind::ListView) | bit(NodeKind::PageView);

constexpr int kIntMax = 1 << 30;

struct Property {
    const char* key;
    uint32_t kinds;
    const char* expected;
    bool (*read)(const Json& v, NodeDesc& d);
};

bool readAlignH(const Json& v, TextHAlign& out) {
    static constexpr std::array<std::pair<std::string_view, TextHAlign>, 3> names{
        {{"left", TextHAlign::Left}, {"center", TextHAlign::Center}, {"right", TextHAlign::Right}}};
    for (const auto& [name, value] : names) {
        if (v.is_string() && v.get_ref<const std::string&>() == name) {
            out = value;
            return true;
        }
    }
    return false;
}

bool readOverflow(const Json& v, TextOverflow& out) {
    if (!v.is_string()) return false;
    const std::string& name = v.get_ref<const std::string&>();
    if (name != "wrap" && name != "shrink") return false;
    out = name == "wrap" ? TextOverflow::Wrap : TextOverflow::Shrink;
    return true;
}

bool readAlignV(const Json& v, TextVAlign& out) {
    static constexpr std::array<std::pair<std::string_view, TextVAlign>, 3> names{
        {{"top", TextVAlign::Top}, {"center", TextVAlign::Center}, {"bottom", TextVAlign::Bottom}}};
    for (const auto& [name, value] : names) {
        if (v.is_string() && v.get_ref<const std::string&>() == name) {
            out = value;
            return true;
        }
    }
    return false;
}

// "name" and "type" are read before the table, so messages can name the node.
const Property kProperties[] = {
    {"tag", kAny, "an integer",
     [](const Json& v, NodeDesc& d) { return readInt(v, -kIntMax, kIntMax, d.tag); }},
    {"position", kAny, "[x, y]",
     [](const Json& v, NodeDesc& d) { return readVec2(v, d.position); }},
    {"anchor", kAny, "[x, y]",
     [](const Json& v, NodeDesc& d) {
         Vec2 a;
         if (!readVec2(v, a)) return false;
         d.anchor = a;
         return true;
     }},
    {"size", kAny, "[width, height], not negative",
     [](const Json& v, NodeDesc& d) {
         Vec2 s;
         if (!readVec2(v, s) || s.x < 0 || s.y < 0) return false;
         d.size = Size(s.x, s.y);
         return true;
     }},
    {"scale", kAny, "a number or [x, y]",
     [](const Json& v, NodeDesc& d) { return readScale(v, d.scale); }},
    {"rotation", kAny, "a number",
     [](const Json& v, NodeDesc& d) { return readNumber(v, d.rotation); }},
    {"visible", kAny, "true or false",
     [](const Json& v, NodeDesc& d) { return readBool(v, d.visible); }},
    {"opacity", kAny, "an integer 0..255",
     [](const Json& v, NodeDesc& d) {
         int o = 0;
         if (!readInt(v, 0, 255, o)) return false;
         d.opacity = static_cast<uint8_t>(o);
         return true;
     }},
    {"color", kAny, "[r, g, b], each 0..255",
     [](const Json& v, NodeDesc& d) { return readColor3(v, d.color); }},
    {"zOrder", kAny, "an integer",
     [](const Json& v, NodeDesc& d) { return readInt(v, -kIntMax, kIntMax, d.zOrder); }},
    {"image", kImaged, "a file name",
     [](const Json& v, NodeDesc& d) { return readString(v, d.image); }},
    {"normal", bit(NodeKind::Button), "a file name",
     [](const Json& v, NodeDesc& d) { return readString(v, d.image); }},
    {"pressed", bit(NodeKind::Button), "a file name",
     [](const Json& v, NodeDesc& d) { return readString(v, d.pressedImage); }},
    {"disabled", bit(NodeKind::Button), "a file name",
     [](const Json& v, NodeDesc& d) { return readString(v, d.disabledImage); }},
    {"enabled", bit(NodeKind::Button), "true or false",
     [](const Json& v, NodeDesc& d) { return readBool(v, d.enabled); }},
    {"bright", bit(NodeKind::Button), "true or false",
     [](const Json& v, NodeDesc& d) { return readBool(v, d.bright); }},
    {"pressedScale", bit(NodeKind::Button), "a number",
     [](const Json& v, NodeDesc& d) { return readNumber(v, d.pressedScale); }},
    {"titleColor", bit(NodeKind::Button), "[r, g, b], each 0..255",
     [](const Json& v, NodeDesc& d) { return readColor3(v, d.titleColor); }},
    {"touchEnabled", kWidgets, "true or false",
     [](const Json& v, NodeDesc& d) {
         bool b = false;
         if (!readBool(v, b)) return false;
         d.touchEnabled = b;
         return true;
     }},
    {"text", kTexts, "a string", [](const Json& v, NodeDesc& d) { return readString(v, d.text); }},
    {"font", kFonts, "a file name",
     [](const Json& v, NodeDesc& d) { return readString(v, d.font); }},
    {"fontSize", kFonts, "a number from 1 to 1000",
     [](const Json& v, NodeDesc& d) {
         return readNumber(v, d.fontSize) && d.fontSize >= 1 && d.fontSize <= 1000;
     }},
    {"hAlign", bit(NodeKind::Text), "\"left\", \"center\" or \"right\"",
     [](const Json& v, NodeDesc& d) { return readAlignH(v, d.hAlign); }},
    {"vAlign", bit(NodeKind::Text), "\"top\", \"center\" or \"bottom\"",
     [](const Json& v, NodeDesc& d) { return readAlignV(v, d.vAlign); }},
    {"overflow", bit(NodeKind::Text) | bit(NodeKind::TextBMFont), "\"wrap\" or \"shrink\"",
     [](const Json& v, NodeDesc& d) { return readOverflow(v, d.overflow); }},
    {"placeholder", bit(NodeKind::TextField), "a string",
     [](const Json& v, NodeDesc& d) { return readString(v, d.placeholder); }},
    {"maxLength", bit(NodeKind::TextField), "an integer 0..10000",
     [](const Json& v, NodeDesc& d) { return readInt(v, 0, 10000, d.maxLength); }},
    {"charMap", bit(NodeKind::TextAtlas), "a file name",
     [](const Json& v, NodeDesc& d) { return readString(v, d.font); }},
    {"itemWidth", bit(NodeKind::TextAtlas), "an integer 1..4096",
     [](const Json& v, NodeDesc& d) { return readInt(v, 1, 4096, d.itemWidth); }},
    {"itemHeight", bit(NodeKind::TextAtlas), "an integer 1..4096",
     [](const Json& v, NodeDesc& d) { return readInt(v, 1, 4096, d.itemHeight); }},
    {"startChar", bit(NodeKind::TextAtlas), "a string of one ASCII character",
     [](const Json& v, NodeDesc& d) {
         std::string s;
         if (!readString(v, s) || s.size() != 1 || static_cast<unsigned char>(s[0]) > 127 ||
             s[0] == 0)
             return false;
         d.startChar = s[0];
         return true;
     }},
    {"background", kBoxes, "[r, g, b, a], each 0..255",
     [](const Json& v, NodeDesc& d) {
         Color4B c;
         if (!readColor4(v, c)) return false;
         d.background = c;
         return true;
     }},
    {"clip", bit(NodeKind::Panel), "true or false",
     [](const Json& v, NodeDesc& d) { return readBool(v, d.clip); }},
    {"itemsMargin", bit(NodeKind::ListView), "a number, not negative",
     [](const Json& v, NodeDesc& d) { return readNumber(v, d.itemsMargin) && d.itemsMargin >= 0; }},
    {"percent", bit(NodeKind::LoadingBar), "a number 0..100",
     [](const Json& v, NodeDesc& d) {
         return readNumber(v, d.percent) && d.percent >= 0 && d.percent <= 100;
     }},
    {"direction", bit(NodeKind::LoadingBar), "\"left\" or \"right\"",
     [](const Json& v, NodeDesc& d) {
         if (v == "left")
             d.direction = BarDirection::LeftToRight;
         else if (v == "right")
             d.direction = BarDirection::RightToLeft;
         else
             return false;
         return true;
     }},
    {"file", bit(NodeKind::ProjectNode), "a file name",
     [](const Json& v, NodeDesc& d) { return readString(v, d.file); }},
};

const Property* findProperty(std::string_view key) {
    for (const Property& p : kProperties) {
        if (key == p.key) return &p;
    }
    return nullptr;
}

class NodeParser {
  public:
    std::string error;

    bool parse(const Json& v, NodeDesc& out, const std::string& parentPath, size_t index,
               int depth) {
        std::string path = parentPath.empty() ? "root" : parentPath + "/#" + std::to_string(index);
        if (!v.is_object()) return fail(path, "must be an object");
        if (depth > kMaxLayoutDepth)
            return fail(path, "lies deeper than " + std::to_string(kMaxLayoutDepth) + " levels");
        if (++count_ > kMaxLayoutNodes)
            return fail(path, "is past the limit of " + std::to_string(kMaxLayoutNodes) + " nodes");

        if (const auto it = v.find("name"); it != v.end()) {
            if (!readString(*it, out.name) || out.name.find('/') != std::string::npos)
                return fail(path, "property \"name\" must be a string without '/'");
            if (!out.name.empty())
                path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        }
        const auto type = v.find("type");
        if (type == v.end()) return fail(path, "has no \"type\"");
        if (!type->is_string()) return fail(path, "property \"type\" must be a string");
        const auto kind = nodeKindFromName(type->get_ref<const std::string&>());
        if (!kind) return fail(path, "has unknown type \"" + type->get<std::string>() + "\"");
        out.kind = *kind;

        for (const auto& [key, value] : v.items()) {
            if (key == "name" || key == "type" || key == "children") continue;
            const Property* p = findProperty(key);
            if (!p || !(p->kinds & bit(out.kind)))
                return fail(path, "has unknown property \"" + key + "\" for its type");
            if (!p->read(value, out))
                return fail(path, "property \"" + key + "\" must be " + p->expected);
        }
        if (!checkRequired(out, path)) return false;

        if (const auto it = v.find("children"); it != v.end()) {
            if (!it->is_array()) return fail(path, "property \"children\" must be an array");
            if (out.kind == NodeKind::ProjectNode && !it->empty())
                return fail(path, "is an embedded layout and cannot have children of its own");
            out.children.resize(it->size());
            for (size_t i = 0; i < it->size(); ++i) {
                if (!parse((*it)[i], out.children[i], path, i, depth + 1)) return false;
            }
        }
        return true;
    }

  private:
    int count_ = 0;

    bool fail(const std::string& path, const std::string& what) {
        error = "node \"" + path + "\" " + what;
        return false;
    }

    bool checkRequired(const NodeDesc& d, const std::string& path) {
        if (d.kind == NodeKind::TextAtlas &&
            (d.font.empty() || d.itemWidth == 0 || d.itemHeight == 0))
            return fail(path, "needs \"charMap\", \"itemWidth\" and \"itemHeight\"");
        if (d.kind == NodeKind::ProjectNode && d.file.empty()) return fail(path, "needs \"file\"");
        return true;
    }
};

}  // namespace

std::optional<NodeKind> nodeKindFromName(std::string_view name) {
    for (const auto& [n, kind] : kKindNames) {
        if (n == name) return kind;
    }
    return std::nullopt;
}

LayoutParseResult parseLayout(std::string_view text, const std::string& file) {
    LayoutParseResult result;
    const auto failWith = [&](const std::string& what) {
        result.error = "layout \"" + file + "\": " + what;
        return result;
    };
    // Each level of nodes is an object and its "children" list; their members add a few more.
    constexpr JsonLimits limits{kMaxLayoutBytes, 2 * kMaxLayoutDepth + 16};
    std::string jsonError;
    const std::optional<Json> parsed = parseBoundedJson(text, limits, jsonError);
    if (!parsed) return failWith(jsonError);
    const Json& doc = *parsed;
    if (!doc.is_object()) return failWith("must hold a JSON object");
    for (const auto& [key, value] : doc.items()) {
        (void)value;
        if (key != "version" && key != "root" && key != "timeline")
            return failWith("unknown top-level key \"" + key + "\"");
    }
    if (const auto it = doc.find("version"); it != doc.end() && *it != 1)
        return failWith("\"version\" must be 1");
    const auto root = doc.find("root");
    if (root == doc.end()) return failWith("has no \"root\" node");

    LayoutDesc layout;
    NodeParser nodes;
    if (!nodes.parse(*root, layout.root, "", 0, 0)) return failWith(nodes.error);
    if (const auto it = doc.find("timeline"); it != doc.end()) {
        std::string error;
        TimelineDesc timeline;
        if (!parseTimeline(*it, timeline, error)) return failWith(error);
        layout.timeline = std::move(timeline);
    }
    result.layout = std::move(layout);
    return result;
}

}  // namespace engine
