// The "timeline" object of a layout file -> checked timeline description.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/layout/LayoutDesc.h"

namespace engine {

// Returns false with `error` saying where and what (without the file name).
bool parseTimeline(const nlohmann::json& value, TimelineDesc& out, std::string& error);

}  // namespace engine
