// Layout file text -> checked description, or one line saying what is wrong and where.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/LayoutDesc.h"

namespace engine {

struct LayoutParseResult {
    std::optional<LayoutDesc> layout;
    std::string error;  // one line naming the file, set exactly when layout is empty
};

// Hard limits, so that a hostile or broken file costs bounded time and memory.
inline constexpr size_t kMaxLayoutBytes = 4u << 20;
inline constexpr int kMaxLayoutDepth = 64;
inline constexpr int kMaxLayoutNodes = 10000;

// `file` only names the layout in the error line.
LayoutParseResult parseLayout(std::string_view text, const std::string& file);

// The kind for a "type" string, or nothing for an unknown type.
std::optional<NodeKind> nodeKindFromName(std::string_view name);

}  // namespace engine
