// Image sizes from PNG headers.
#include "engine/core/ImageInfo.h"

#include <cstdint>
#include <fstream>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

ImageInfo& ImageInfo::getInstance() {
    static ImageInfo info;
    return info;
}

std::optional<Size> ImageInfo::parsePngSize(std::string_view bytes) {
    // Signature (8 bytes), then the IHDR chunk: length (4), "IHDR", width and height big-endian.
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    auto be32 = [&](std::size_t at) {
        uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
        return v;
    };
    const uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) return std::nullopt;
    return Size(static_cast<float>(w), static_cast<float>(h));
}

std::optional<Size> ImageInfo::sizeOf(const std::string& name) {
    if (auto it = sizes_.find(name); it != sizes_.end()) return it->second;
    std::optional<Size> size;
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (path.empty()) {
        log("image not found: %s", name.c_str());
    } else {
        std::ifstream in(path, std::ios::binary);
        char header[24] = {};
        in.read(header, sizeof header);
        size = parsePngSize(std::string_view(header, static_cast<std::size_t>(in.gcount())));
        if (!size) log("not a PNG image: %s", name.c_str());
    }
    sizes_.emplace(name, size);
    return size;
}

}  // namespace engine
