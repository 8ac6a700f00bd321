// TrueType fonts by file and point size, opened once; DejaVu Sans stands in for a missing font.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/backend/sdl/FontFallback.h"
#include "engine/core/Types.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Part of a text that one font draws.
struct TextRun {
    TTF_Font* font = nullptr;
    std::string text;
};

class FontCache {
  public:
    // Found where the system keeps DejaVu, else in the build tree's copy (see fontPath).
    static constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // `name` is a resource name, a resolved path, or "" for the default; a font that cannot be
    // opened falls back to the default (logged once). Null only when no font opens at all.
    TTF_Font* get(const std::string& name, int pointSize);
    // The text cut into runs of one font each: the asked-for font wherever it has the glyph,
    // an installed font that has it elsewhere; a character no font has is left out rather
    // than drawn as an empty box. Empty when no font opens.
    std::vector<TextRun> runs(std::string_view text, const std::string& font, int pointSize);
    // The size of one line of text as its runs draw it; zero when no font opens. Remembered:
    // every drawn label asks again each frame, and shaping a line costs more than drawing it.
    Size measure(std::string_view text, const std::string& font, int pointSize);
    // How many lines measure() has had the font library measure (not those it remembered).
    std::size_t measuresTaken() const { return measuresTaken_; }
    // Makes labels take the size their text has in these fonts, for as long as it lives.
    class ScopedTextMeasure;

    // Closes the fonts nobody asked for in kKeepSeconds (each size is a face of its own, some
    // hundred kilobytes: a closed dialog's sizes should not stay); they open again when asked.
    // Fonts that failed to open stay remembered.
    static constexpr double kKeepSeconds = 3.0;
    // Answers how many it closed.
    std::size_t closeUnused();
    std::size_t openCount() const;

  private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        double asked = 0;  // Clock::elapsedSeconds() of the last lookup
    };
    template <class Key>
    using Fonts = std::map<Key, OpenFont>;

    TTF_Font* open(const std::string& name, int pointSize);
    TTF_Font* fallbackFor(char32_t codePoint, int pointSize);

    Fonts<std::pair<std::string, int>> fonts_;
    Fonts<std::pair<FontFace, int>> fallbacks_;
    FontFallback fallback_;
    std::map<std::tuple<std::string, std::string, int>, Size> measured_;
    std::size_t measuresTaken_ = 0;
};

// Runs of several fonts share one baseline: the tallest ascent above it, the deepest descent
// below it.
int lineAscent(const std::vector<TextRun>& runs);
int lineHeight(const std::vector<TextRun>& runs);

// Installs the cache's measure for labels and removes it again; for hosts without a window.
class FontCache::ScopedTextMeasure {
  public:
    explicit ScopedTextMeasure(FontCache& fonts);
    ~ScopedTextMeasure();
    ScopedTextMeasure(const ScopedTextMeasure&) = delete;
    ScopedTextMeasure& operator=(const ScopedTextMeasure&) = delete;
};

}  // namespace engine::sdl
