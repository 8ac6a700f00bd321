// Typed reads of single JSON values, bounded so that hostile files cannot overflow a cast.
#include "engine/layout/JsonRead.h"

#include <cmath>

namespace engine::jsonread {
namespace {

bool readByte(const Json& v, uint8_t& out) {
    int value = 0;
    if (!readInt(v, 0, 255, value)) return false;
    out = static_cast<uint8_t>(value);
    return true;
}

}  // namespace

bool readNumber(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > kMaxMagnitude) return false;
    out = static_cast<float>(d);
    return true;
}

bool readInt(const Json& v, long long lo, long long hi, int& out) {
    long long value = 0;
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) return false;
        value = static_cast<long long>(u);
    } else if (v.is_number_integer()) {
        value = v.get<long long>();
    } else {
        return false;
    }
    if (value < lo || value > hi) return false;
    out = static_cast<int>(value);
    return true;
}

bool readBool(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool readString(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool readVec2(const Json& v, Vec2& out) {
    Vec2 value;
    if (!v.is_array() || v.size() != 2 || !readNumber(v[0], value.x) || !readNumber(v[1], value.y))
        return false;
    out = value;
    return true;
}

bool readScale(const Json& v, Vec2& out) {
    float s = 0;
    if (readNumber(v, s)) {
        out = {s, s};
        return true;
    }
    return readVec2(v, out);
}

bool readColor3(const Json& v, Color3B& out) {
    Color3B value;
    if (!v.is_array() || v.size() != 3 || !readByte(v[0], value.r) || !readByte(v[1], value.g) ||
        !readByte(v[2], value.b))
        return false;
    out = value;
    return true;
}

bool readColor4(const Json& v, Color4B& out) {
    Color4B value;
    if (!v.is_array() || v.size() != 4 || !readByte(v[0], value.r) || !readByte(v[1], value.g) ||
        !readByte(v[2], value.b) || !readByte(v[3], value.a))
        return false;
    out = value;
    return true;
}

}  // namespace engine::jsonread
