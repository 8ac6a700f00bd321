// The "table" object of the headless dump: the piles and figures of the running table.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

// null while no table is in the scene.
nlohmann::json tableDump(engine::Scene* scene);
