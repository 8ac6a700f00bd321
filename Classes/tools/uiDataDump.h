// The data store as JSON for the headless dump: every field and every legacy field, by name.
#pragma once

#include <nlohmann/json_fwd.hpp>

class uiDataDump {
  public:
    // One object: scalars as numbers, booleans and strings, arrays as (nested) JSON arrays.
    static nlohmann::json toJson();
};
