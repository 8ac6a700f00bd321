// JSON text from outside the program (a file beside the save, a layout file) read with a limit
// on its size and on its nesting, both checked before anything is built: a huge file cannot
// take the memory, and a deeply nested one cannot overflow the stack of whatever walks the
// document (a copy, a comparison, writing it out). Every reader of such text goes through here.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
    size_t maxBytes;
    int maxDepth;  // objects and arrays one inside the other; the outermost counts 1
};

// The small files the game keeps beside the save: far larger and deeper than any it writes.
inline constexpr JsonLimits kSmallFileJson{size_t{1} << 20, 16};

// The document, or nothing and why in `error`: "larger than N bytes", "nested deeper than N
// levels", or "not valid JSON: " with the parser's words (cut short, on one line).
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, const JsonLimits& limits,
                                               std::string& error);

}  // namespace engine
