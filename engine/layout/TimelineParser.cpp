// Parses the timeline of a layout file: tracks of keyframes, named frame ranges and events.
#include "engine/layout/TimelineParser.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "engine/layout/JsonRead.h"

namespace engine {
namespace {

using jsonread::Json;
using namespace jsonread;

constexpr int kMaxDuration = 100000;

constexpr std::array<std::pair<std::string_view, TrackProperty>, 6> kPropertyNames{{
    {"position", TrackProperty::Position},
    {"scale", TrackProperty::Scale},
    {"rotation", TrackProperty::Rotation},
    {"opacity", TrackProperty::Opacity},
    {"visible", TrackProperty::Visible},
    {"image", TrackProperty::Image},
}};

constexpr std::array<std::pair<std::string_view, Ease>, 8> kEaseNames{{
    {"linear", Ease::Linear},
    {"step", Ease::Step},
    {"quadIn", Ease::QuadIn},
    {"quadOut", Ease::QuadOut},
    {"quadInOut", Ease::QuadInOut},
    {"sineIn", Ease::SineIn},
    {"sineOut", Ease::SineOut},
    {"sineInOut", Ease::SineInOut},
}};

template <typename T, size_t N>
bool lookUp(const std::array<std::pair<std::string_view, T>, N>& names, const Json& v, T& out) {
    if (!v.is_string()) return false;
    for (const auto& [name, value] : names) {
        if (v.get_ref<const std::string&>() == name) {
            out = value;
            return true;
        }
    }
    return false;
}

const char* expectedValue(TrackProperty p) {
    switch (p) {
        case TrackProperty::Position:
            return "[x, y]";
        case TrackProperty::Scale:
            return "a number or [x, y]";
        case TrackProperty::Rotation:
            return "a number";
        case TrackProperty::Opacity:
            return "a number 0..255";
        case TrackProperty::Visible:
            return "true or false";
        case TrackProperty::Image:
            return "a file name";
    }
    return "";
}

bool readValue(const Json& v, TrackProperty p, KeyValue& out) {
    Vec2 vec;
    float number = 0;
    bool flag = false;
    std::string name;
    switch (p) {
        case TrackProperty::Position:
            if (!readVec2(v, vec)) return false;
            out = vec;
            return true;
        case TrackProperty::Scale:
            if (!readScale(v, vec)) return false;
            out = vec;
            return true;
        case TrackProperty::Rotation:
            if (!readNumber(v, number)) return false;
            out = number;
            return true;
        case TrackProperty::Opacity:
            if (!readNumber(v, number) || number < 0 || number > 255) return false;
            out = number;
            return true;
        case TrackProperty::Visible:
            if (!readBool(v, flag)) return false;
            out = flag;
            return true;
        case TrackProperty::Image:
            if (!readString(v, name)) return false;
            out = std::move(name);
            return true;
    }
    return false;
}

bool isTweened(TrackProperty p) {
    return p != TrackProperty::Visible && p != TrackProperty::Image;
}

class Parser {
  public:
    std::string error;

    bool parse(const Json& v, TimelineDesc& out) {
        if (!v.is_object()) return fail("timeline", "must be an object");
        if (!onlyKeys(v, {"duration", "animations", "tracks", "events"}, "timeline")) return false;
        const auto duration = v.find("duration");
        if (duration == v.end() || !readInt(*duration, 0, kMaxDuration, out.duration))
            return fail("timeline",
                        "needs \"duration\", an integer 0.." + std::to_string(kMaxDuration));
        duration_ = out.duration;
        return each(v, "animations",
                    [&](const Json& a, const std::string& where) {
                        return animation(a, where, out);
                    }) &&
               each(
                   v, "tracks",
                   [&](const Json& t, const std::string& where) { return track(t, where, out); }) &&
               each(
                   v, "events",
                   [&](const Json& e, const std::string& where) { return event(e, where, out); }) &&
               sortEvents(out);
    }

  private:
    int duration_ = 0;

    bool fail(const std::string& where, const std::string& what) {
        error = where + " " + what;
        return false;
    }

    bool onlyKeys(const Json& v, std::initializer_list<std::string_view> keys,
                  const std::string& where) {
        for (const auto& [key, value] : v.items()) {
            (void)value;
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                return fail(where, "has unknown key \"" + key + "\"");
        }
        return true;
    }

    template <typename F>
    bool each(const Json& v, const char* key, F&& read) {
        const auto it = v.find(key);
        if (it == v.end()) return true;
        if (!it->is_array())
            return fail(std::string("timeline \"") + key + "\"", "must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string where =
                std::string("timeline ") + key + "[" + std::to_string(i) + "]";
            if (!(*it)[i].is_object()) return fail(where, "must be an object");
            if (!read((*it)[i], where)) return false;
        }
        return true;
    }

    bool frame(const Json& v, const char* key, const std::string& where, int& out) {
        const auto it = v.find(key);
        if (it == v.end() || !readInt(*it, 0, duration_, out))
            return fail(where, std::string("needs \"") + key + "\", a frame 0.." +
                                   std::to_string(duration_));
        return true;
    }

    bool optionalName(const Json& v, const char* key, const std::string& where, std::string& out) {
        const auto it = v.find(key);
        if (it != v.end() && !readString(*it, out))
            return fail(where, std::string("\"") + key + "\" must be a string");
        return true;
    }

    bool animation(const Json& v, const std::string& where, TimelineDesc& out) {
        Animation a;
        if (!onlyKeys(v, {"name", "start", "end"}, where)) return false;
        if (!optionalName(v, "name", where, a.name)) return false;
        if (a.name.empty()) return fail(where, "needs a \"name\"");
        if (!frame(v, "start", where, a.start) || !frame(v, "end", where, a.end)) return false;
        if (a.start > a.end) return fail(where, "starts after it ends");
        for (const Animation& other : out.animations) {
            if (other.name == a.name) return fail(where, "repeats the name \"" + a.name + "\"");
        }
        out.animations.push_back(std::move(a));
        return true;
    }

    bool track(const Json& v, const std::string& where, TimelineDesc& out) {
        Track t;
        if (!onlyKeys(v, {"node", "property", "keys"}, where)) return false;
        if (!optionalName(v, "node", where, t.node)) return false;
        const auto property = v.find("property");
        if (property == v.end() || !lookUp(kPropertyNames, *property, t.property))
            return fail(where,
                        "needs \"property\": position, scale, rotation, opacity, visible or image");
        for (const Track& other : out.tracks) {
            if (other.node == t.node && other.property == t.property)
                return fail(where,
                            "animates the same property of \"" + t.node + "\" as an earlier track");
        }
        const auto keys = v.find("keys");
        if (keys == v.end() || !keys->is_array() || keys->empty())
            return fail(where, "needs \"keys\", a non-empty array");
        for (size_t i = 0; i < keys->size(); ++i) {
            if (!key((*keys)[i], where + " key " + std::to_string(i), t)) return false;
        }
        out.tracks.push_back(std::move(t));
        return true;
    }

    bool key(const Json& v, const std::string& where, Track& t) {
        Keyframe k;
        if (!v.is_object()) return fail(where, "must be an object");
        if (!onlyKeys(v, {"frame", "value", "ease"}, where)) return false;
        if (!frame(v, "frame", where, k.frame)) return false;
        if (!t.keys.empty() && k.frame <= t.keys.back().frame)
            return fail(where, "must come after the key before it");
        const auto value = v.find("value");
        if (value == v.end() || !readValue(*value, t.property, k.value))
            return fail(where, std::string("needs \"value\", ") + expectedValue(t.property));
        if (!isTweened(t.property)) k.ease = Ease::Step;
        if (const auto ease = v.find("ease"); ease != v.end()) {
            if (!isTweened(t.property))
                return fail(where, "cannot ease a value that only switches");
            if (!lookUp(kEaseNames, *ease, k.ease)) return fail(where, "has an unknown \"ease\"");
        }
        t.keys.push_back(std::move(k));
        return true;
    }

    bool event(const Json& v, const std::string& where, TimelineDesc& out) {
        FrameEventDesc e;
        if (!onlyKeys(v, {"frame", "name", "node"}, where)) return false;
        if (!frame(v, "frame", where, e.frame)) return false;
        if (!optionalName(v, "name", where, e.name) || !optionalName(v, "node", where, e.node))
            return false;
        if (e.name.empty()) return fail(where, "needs a \"name\"");
        out.events.push_back(std::move(e));
        return true;
    }

    static bool sortEvents(TimelineDesc& out) {
        std::stable_sort(
            out.events.begin(), out.events.end(),
            [](const FrameEventDesc& a, const FrameEventDesc& b) { return a.frame < b.frame; });
        return true;
    }
};

}  // namespace

bool parseTimeline(const nlohmann::json& value, TimelineDesc& out, std::string& error) {
    Parser parser;
    if (parser.parse(value, out)) return true;
    error = parser.error;
    return false;
}

}  // namespace engine
