// Typed reads of single JSON values for the layout parser: each returns false on a wrong
// type or range and leaves the output untouched, so the caller can name what was expected.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Types.h"

namespace engine::jsonread {

using Json = nlohmann::json;

// Numbers are bounded so that no conversion to float or int can overflow.
inline constexpr double kMaxMagnitude = 1e7;

bool readNumber(const Json& v, float& out);
bool readInt(const Json& v, long long lo, long long hi, int& out);
bool readBool(const Json& v, bool& out);
bool readString(const Json& v, std::string& out);
// [x, y]
bool readVec2(const Json& v, Vec2& out);
// A single number s means [s, s].
bool readScale(const Json& v, Vec2& out);
// [r, g, b], each 0..255
bool readColor3(const Json& v, Color3B& out);
// [r, g, b, a], each 0..255
bool readColor4(const Json& v, Color4B& out);

}  // namespace engine::jsonread
