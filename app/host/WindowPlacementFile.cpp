// Reads and writes the window placement file beside the save.
#include "host/WindowPlacementFile.h"

#include <charconv>

#include "engine/core/Log.h"
#include "tools/RecordStore.h"

namespace host {
namespace {

using engine::sdl::WindowPlacement;
using engine::sdl::WindowPosition;

std::string pathIn(const std::string& dataDir) {
    return dataDir + (dataDir.empty() || dataDir.back() == '/' ? "" : "/") + kWindowPlacementFile;
}

bool parseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

std::string formatPlacement(const WindowPlacement& p) {
    std::string text =
        "width " + std::to_string(p.width) + "\nheight " + std::to_string(p.height) + "\n";
    if (p.position) {
        text +=
            "x " + std::to_string(p.position->x) + "\ny " + std::to_string(p.position->y) + "\n";
    }
    return text + "fullscreen " + (p.fullscreen ? "1" : "0") + "\n";
}

std::optional<WindowPlacement> parsePlacement(std::string_view text) {
    WindowPlacement p;
    std::optional<int> x;
    std::optional<int> y;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        const size_t space = line.find(' ');
        if (space == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, space);
        int value = 0;
        if (!parseInt(line.substr(space + 1), value)) continue;
        if (name == "width") p.width = value;
        if (name == "height") p.height = value;
        if (name == "x") x = value;
        if (name == "y") y = value;
        if (name == "fullscreen") p.fullscreen = value == 1;
    }
    using engine::sdl::kLargestWindowSide;
    using engine::sdl::kSmallestWindowSide;
    if (p.width < kSmallestWindowSide || p.height < kSmallestWindowSide ||
        p.width > kLargestWindowSide || p.height > kLargestWindowSide)
        return std::nullopt;
    if (x && y) p.position = WindowPosition{*x, *y};
    return p;
}

std::optional<WindowPlacement> loadWindowPlacement(const std::string& dataDir) {
    FileFault fault;
    const std::optional<std::string> text = RecordStore::readFile(pathIn(dataDir), fault);
    if (!text) {
        if (!fault.noFile()) engine::log("window placement: %s", fault.describe().c_str());
        return std::nullopt;
    }
    return parsePlacement(*text);
}

void saveWindowPlacement(const std::string& dataDir, const WindowPlacement& placement) {
    const std::string path = pathIn(dataDir);
    FileFault fault;
    const std::optional<std::string> old = RecordStore::readFile(path, fault);
    const std::string text = formatPlacement(placement);
    if (old == text) return;
    if (!RecordStore::replaceFile(path, text, fault))
        engine::log("window placement: %s", fault.describe().c_str());
}

}  // namespace host
