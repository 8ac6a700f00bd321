// Sizes of images by resource name, read from the PNG header (no decoding) and remembered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Types.h"

namespace engine {

class ImageInfo {
  public:
    static ImageInfo& getInstance();

    // Pixel size of the image, or nothing when it is missing or not a PNG (logged once per name).
    std::optional<Size> sizeOf(const std::string& name);
    // Forgets what was read, for tests that change the resource root.
    void clear() { sizes_.clear(); }

    // Width and height from the bytes of a PNG file's start; nothing when they are not a PNG.
    static std::optional<Size> parsePngSize(std::string_view bytes);

  private:
    std::unordered_map<std::string, std::optional<Size>> sizes_;
};

}  // namespace engine
