// Image sizes from PNG and JPEG headers.
#include "engine/core/ImageInfo.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/ArtDensity.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kPngHeaderBytes = 24;
// Enough for the tables and markers an encoder writes before a JPEG's frame header.
constexpr std::size_t kJpegHeaderBytes = 16 * 1024;

}  // namespace

ImageInfo& ImageInfo::getInstance() {
    static ImageInfo info;
    return info;
}

std::optional<Size> ImageInfo::parsePngSize(std::string_view bytes) {
    // Signature (8 bytes), then the IHDR chunk: length (4), "IHDR", width and height big-endian.
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < kPngHeaderBytes || bytes.substr(0, 8) != kSignature ||
        bytes.substr(12, 4) != "IHDR")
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

std::optional<Size> ImageInfo::parseJpegSize(std::string_view bytes) {
    // The start-of-image marker, then segments (0xFF, a marker, a big-endian length counting
    // itself) up to a start-of-frame: precision (1), height and width (2 each).
    auto at = [&](std::size_t i) { return static_cast<uint8_t>(bytes[i]); };
    auto be16 = [&](std::size_t i) { return static_cast<unsigned>(at(i) << 8 | at(i + 1)); };
    if (bytes.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) return std::nullopt;
    std::size_t i = 2;
    while (i + 4 <= bytes.size()) {
        if (at(i) != 0xFF) return std::nullopt;
        const uint8_t marker = at(i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // The image's end, or its scan, before any frame: no size to be had.
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;
        // 0xC0..0xCF are frames, except the Huffman table, extension and arithmetic markers.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > bytes.size()) return std::nullopt;
            const unsigned h = be16(i + 5), w = be16(i + 7);
            if (w == 0 || h == 0) return std::nullopt;
            return Size(static_cast<float>(w), static_cast<float>(h));
        }
        const unsigned length = be16(i + 2);
        if (length < 2) return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

std::optional<Size> ImageInfo::sizeOfFile(const std::string& path) {
    // A PNG's size is in its first 24 bytes; a JPEG's frame header follows its tables.
    std::ifstream in(path, std::ios::binary);
    std::string header(kPngHeaderBytes, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(in.gcount()));
    if (auto size = parsePngSize(header)) return size;
    if (header.rfind("\xFF\xD8", 0) != 0) return std::nullopt;
    std::string rest(kJpegHeaderBytes - header.size(), '\0');
    in.read(rest.data(), static_cast<std::streamsize>(rest.size()));
    header.append(rest, 0, static_cast<std::size_t>(in.gcount()));
    return parseJpegSize(header);
}

std::optional<Size> ImageInfo::sizeOf(const std::string& name) {
    if (auto it = sizes_.find(name); it != sizes_.end()) return it->second;
    const FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(name);
    float scale = 1;
    if (path.empty() && !name.starts_with('/')) {
        path = files.fullPathForFilename(kTwiceSizedArt + name);
        scale = 0.5f;
    }
    std::optional<Size> size;
    if (path.empty()) {
        log("image not found: %s", name.c_str());
    } else if ((size = sizeOfFile(path))) {
        *size = Size(size->width * scale, size->height * scale);
    } else {
        log("not a PNG or JPEG image: %s", name.c_str());
    }
    sizes_.emplace(name, size);
    return size;
}

}  // namespace engine
