// Tiles finished PNG files on one neutral sheet, to judge the art set as a player sees it.
#pragma once

#include <string>
#include <vector>

namespace art {

bool writeContactSheet(const std::string& out, int columns, const std::vector<std::string>& pngs);

}  // namespace art
