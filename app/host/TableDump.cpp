#include "host/TableDump.h"

nlohmann::json tableDump(engine::Scene*) { return nullptr; }
