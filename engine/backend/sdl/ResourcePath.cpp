// Resource name to file path for the SDL loaders.
#include "engine/backend/sdl/ResourcePath.h"

#include <sys/stat.h>

#include "engine/core/FileUtils.h"

namespace engine::sdl {

std::string resourcePath(const std::string& name) {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (!path.empty()) return path;
    struct stat st {};
    if (!name.empty() && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return name;
    return "";
}

}  // namespace engine::sdl
