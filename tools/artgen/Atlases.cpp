// Character maps for atlas labels: one row of equal cells from ' ' (0x20) to ':' (0x3A).
#include <string>

#include "Palette.h"
#include "Registry.h"

namespace art {
namespace {

constexpr char FIRST = ' ';
constexpr char LAST = ':';
constexpr int COUNT = LAST - FIRST + 1;

struct AtlasStyle {
    const char* name;
    int cellW, cellH;
    Rgba fillTop, fillBottom, outline;
    double outlineWidth;
    // What the '/' cell shows. Labels write '/' for a glyph the map has no cell for: the
    // table's clock "%02d/%02d" (':'), the win rate "%d/" ('%'), an empty score "///" ('-').
    char slashAs = '/';
};

void paintAtlas(cairo_t* cr, const AtlasStyle& s) {
    const double size = s.cellH * 0.95;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // Same baseline in every cell, so mixed digits and separators line up.
    const double baseline = s.cellH * 0.5 + (fe.ascent * 0.72) / 2;
    for (int i = 0; i < COUNT; ++i) {
        const char glyph = static_cast<char>(FIRST + i);
        const char text[2] = {glyph == '/' ? s.slashAs : glyph, '\0'};
        cairo_text_extents_t e;
        cairo_text_extents(cr, text, &e);
        double scale = 1.0;
        if (e.x_advance > s.cellW - s.outlineWidth - 1)
            scale = (s.cellW - s.outlineWidth - 1) / e.x_advance;
        cairo_save(cr);
        cairo_rectangle(cr, i * s.cellW, 0, s.cellW, s.cellH);
        cairo_clip(cr);
        cairo_translate(cr, i * s.cellW + s.cellW / 2.0, baseline);
        cairo_scale(cr, scale, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, -e.x_advance / 2, 0);
        cairo_text_path(cr, text);
        cairo_restore(cr);
        cairo_save(cr);
        if (s.outlineWidth > 0) {
            setColor(cr, s.outline);
            cairo_set_line_width(cr, s.outlineWidth);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        fillVertical(cr, baseline - fe.ascent * 0.72, baseline, s.fillTop, s.fillBottom);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

const AtlasStyle STYLES[] = {
    {"res/ui/digits_light.png", 22, 32, palette::white, hex(0xE4E8F0), hex(0x10141C, 0.7), 3},
    {"res/ui/digits_dark.png", 22, 32, hex(0x3A3F4C), palette::ink, hex(0, 0), 0},
    {"res/ui/digits_gold.png", 36, 52, hex(0xFFF1B8), palette::gold, darker(palette::goldDark, 0.4),
     4},
    {"res/ui/digits_small.png", 16, 24, palette::ink, palette::ink, hex(0, 0), 0},
    {"res/ui/digits_clock.png", 22, 32, palette::white, hex(0xE4E8F0), hex(0x10141C, 0.7), 3, ':'},
    {"res/ui/digits_dark_percent.png", 22, 32, hex(0x3A3F4C), palette::ink, hex(0, 0), 0, '%'},
    {"res/ui/digits_small_dash.png", 16, 24, palette::ink, palette::ink, hex(0, 0), 0, '-'},
};

}  // namespace

void registerAtlases(Registry& r) {
    for (const AtlasStyle& s : STYLES) {
        r[s.name] = {s.cellW * COUNT, s.cellH, [&s](cairo_t* cr) { paintAtlas(cr, s); }};
    }
}

}  // namespace art
