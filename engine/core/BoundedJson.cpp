// The limits checked by the parser's own callback, which sees each container's depth before the
// container is made; past the limit nothing more is built.
#include "engine/core/BoundedJson.h"

namespace engine {

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, const JsonLimits& limits,
                                               std::string& error) {
    using Json = nlohmann::json;
    if (text.size() > limits.maxBytes) {
        error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    bool tooDeep = false;
    // `depth` counts the containers open around the event's value.
    const Json::parser_callback_t deepest = [&](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= limits.maxDepth) tooDeep = true;
        return !tooDeep;
    };
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end(), deepest);
    } catch (const Json::exception& e) {  // a syntax error, or a number beyond a double
        // The message names the place of the fault; keep it short and on one line.
        std::string what = e.what();
        constexpr size_t kMaxMessage = 200;
        if (what.size() > kMaxMessage) what.resize(kMaxMessage);
        for (char& c : what) {
            if (static_cast<unsigned char>(c) < ' ') c = ' ';
        }
        error = "not valid JSON: " + what;
        return std::nullopt;
    }
    if (tooDeep) {
        error = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
        return std::nullopt;
    }
    return doc;
}

}  // namespace engine
