// Sizes of images by resource name, read from the file's header (no decoding) and remembered.
// PNG, or JPEG whatever the name says: the browser's package keeps its big opaque backgrounds
// as JPEG under their PNG names. A page that fetched only the twice-sized art has no
// design-sized file for those pictures: their size is half their copy's.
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

    // Pixel size of the image at the design's size, or nothing when it is missing or neither
    // PNG nor JPEG (logged once per name).
    std::optional<Size> sizeOf(const std::string& name);
    // Forgets what was read, for tests that change the resource root.
    void clear() { sizes_.clear(); }

    // Width and height from the bytes of a PNG file's start; nothing when they are not a PNG.
    static std::optional<Size> parsePngSize(std::string_view bytes);
    // Width and height from a JPEG's start, up to its frame header; nothing when they are not a
    // JPEG or end before the frame header.
    static std::optional<Size> parseJpegSize(std::string_view bytes);

  private:
    // The pixel size of the file at `path`, or nothing when it is neither PNG nor JPEG.
    static std::optional<Size> sizeOfFile(const std::string& path);

    std::unordered_map<std::string, std::optional<Size>> sizes_;
};

}  // namespace engine
