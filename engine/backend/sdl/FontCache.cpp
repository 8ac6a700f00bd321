// Font files opened on first use at each size.
#include "engine/backend/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/ResourcePath.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine::sdl {
namespace {

constexpr std::size_t kMeasuresKept = 512;

Size lineSize(const std::vector<TextRun>& parts) {
    int width = 0;
    int height = 0;
    for (const TextRun& run : parts) {
        int w = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &height) != 0) return {};
        width += w;
    }
    if (parts.size() > 1) height = lineHeight(parts);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

FontCache::FontCache() {
    if (TTF_Init() != 0) log("sdl: cannot start the font library (%s)", TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, open] : fonts_) {
        if (open.font) TTF_CloseFont(open.font);
    }
    for (auto& [key, open] : fallbacks_) {
        if (open.font) TTF_CloseFont(open.font);
    }
    TTF_Quit();
}

std::size_t FontCache::closeUnused() {
    const double now = Clock::elapsedSeconds();
    std::size_t closed = 0;
    const auto close = [now, &closed](auto& fonts) {
        for (auto it = fonts.begin(); it != fonts.end();) {
            if (it->second.font && now - it->second.asked >= kKeepSeconds) {
                TTF_CloseFont(it->second.font);
                it = fonts.erase(it);
                ++closed;
            } else {
                ++it;
            }
        }
    };
    close(fonts_);
    close(fallbacks_);
    return closed;
}

std::size_t FontCache::openCount() const {
    const auto count = [](const auto& fonts) {
        return std::count_if(fonts.begin(), fonts.end(),
                             [](const auto& entry) { return entry.second.font != nullptr; });
    };
    return static_cast<std::size_t>(count(fonts_) + count(fallbacks_));
}

TTF_Font* FontCache::open(const std::string& name, int pointSize) {
    const auto key = std::make_pair(name, pointSize);
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        found->second.asked = Clock::elapsedSeconds();
        return found->second.font;
    }
    const std::string path = fontPath(name);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pointSize);
    fonts_[key] = {font, Clock::elapsedSeconds()};
    return font;
}

TTF_Font* FontCache::get(const std::string& name, int pointSize) {
    pointSize = std::clamp(pointSize, 1, 512);
    if (!name.empty()) {
        const bool known = fonts_.count({name, pointSize}) != 0;
        if (TTF_Font* font = open(name, pointSize)) return font;
        if (!known) log("sdl: cannot open font %s, using the default", name.c_str());
    }
    return open(kDefaultFont, pointSize);
}

TTF_Font* FontCache::fallbackFor(char32_t codePoint, int pointSize) {
    const std::optional<FontFace> face = fallback_.faceFor(codePoint);
    if (!face) return nullptr;
    const auto key = std::make_pair(*face, std::clamp(pointSize, 1, 512));
    const auto found = fallbacks_.find(key);
    if (found != fallbacks_.end()) {
        found->second.asked = Clock::elapsedSeconds();
        return found->second.font;
    }
    TTF_Font* font = TTF_OpenFontIndex(face->file.c_str(), key.second, face->index);
    if (!font) log("sdl: cannot open fallback font %s", face->file.c_str());
    fallbacks_[key] = {font, Clock::elapsedSeconds()};
    return font;
}

std::vector<TextRun> FontCache::runs(std::string_view text, const std::string& font,
                                     int pointSize) {
    std::vector<TextRun> out;
    TTF_Font* own = get(font, pointSize);
    if (!own) return out;
    for (size_t pos = 0; pos < text.size();) {
        const size_t bytes = utf8::charBytes(text, pos);
        const char32_t c = utf8::codePoint(text, pos);
        TTF_Font* by =
            c == U'\n' || TTF_GlyphIsProvided32(own, c) ? own : fallbackFor(c, pointSize);
        if (by) {
            if (out.empty() || out.back().font != by) out.push_back({by, {}});
            out.back().text.append(text.substr(pos, bytes));
        }
        pos += bytes;
    }
    return out;
}

Size FontCache::measure(std::string_view text, const std::string& font, int pointSize) {
    auto key = std::make_tuple(std::string(text), font, pointSize);
    const auto found = measured_.find(key);
    if (found != measured_.end()) return found->second;
    // A clock label measures a new string every second: forget them all now and then.
    if (measured_.size() >= kMeasuresKept) measured_.clear();
    const Size size = lineSize(runs(text, font, pointSize));
    ++measuresTaken_;
    measured_.emplace(std::move(key), size);
    return size;
}

int lineAscent(const std::vector<TextRun>& runs) {
    int ascent = 0;
    for (const TextRun& run : runs) ascent = std::max(ascent, TTF_FontAscent(run.font));
    return ascent;
}

int lineHeight(const std::vector<TextRun>& runs) {
    int descent = 0;
    for (const TextRun& run : runs) descent = std::max(descent, -TTF_FontDescent(run.font));
    return lineAscent(runs) + descent;
}

FontCache::ScopedTextMeasure::ScopedTextMeasure(FontCache& fonts) {
    setTextMeasure([&fonts](std::string_view text, std::string_view font, float fontSize) {
        return fonts.measure(text, std::string(font),
                             std::max(1, static_cast<int>(std::lround(fontSize))));
    });
}

FontCache::ScopedTextMeasure::~ScopedTextMeasure() {
    setTextMeasure(nullptr);
}

}  // namespace engine::sdl
