// Font files opened on first use at each size.
#include "engine/backend/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/ResourcePath.h"
#include "engine/core/Log.h"
#include "engine/ui/TextMetrics.h"

namespace engine::sdl {

FontCache::FontCache() {
    if (TTF_Init() != 0) log("sdl: cannot start the font library (%s)", TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* FontCache::open(const std::string& name, int pointSize) {
    const auto key = std::make_pair(name, pointSize);
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    const std::string path = resourcePath(name);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pointSize);
    fonts_[key] = font;
    return font;
}

TTF_Font* FontCache::get(const std::string& name, int pointSize) {
    pointSize = std::clamp(pointSize, 1, 512);
    if (!name.empty()) {
        const bool known = fonts_.count({name, pointSize}) != 0;
        if (TTF_Font* font = open(name, pointSize)) return font;
        if (!known) log("sdl: cannot open font %s, using the default", name.c_str());
    }
    if (TTF_Font* font = open(kDefaultFont, pointSize)) return font;
    return open(kSystemFont, pointSize);
}

Size FontCache::measure(std::string_view text, const std::string& font, int pointSize) {
    TTF_Font* ttf = get(font, pointSize);
    int w = 0;
    int h = 0;
    if (!ttf || TTF_SizeUTF8(ttf, std::string(text).c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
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
