// Reading fields of JSON from outside without trusting it: a missing member, another type or
// a number out of range reads as nothing, and nothing throws.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

namespace table {

inline const nlohmann::json* field(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// An integer within [lo, hi]; a fraction, a text or a number beyond is nothing.
inline std::optional<int> intIn(const nlohmann::json* v, int lo, int hi) {
    if (!v || !v->is_number_integer()) return std::nullopt;
    if (v->is_number_unsigned()) {
        const auto u = v->get<nlohmann::json::number_unsigned_t>();
        if (hi < 0 || u > static_cast<unsigned>(hi) || (lo > 0 && u < static_cast<unsigned>(lo)))
            return std::nullopt;
        return static_cast<int>(u);
    }
    const auto i = v->get<nlohmann::json::number_integer_t>();
    if (i < lo || i > hi) return std::nullopt;
    return static_cast<int>(i);
}

inline std::optional<bool> boolOf(const nlohmann::json* v) {
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

}  // namespace table
