// Effect sprites: glow, star, sparkle, light rays and the halo round a picked card.
#include <cmath>

#include "Palette.h"
#include "Registry.h"

namespace art {
namespace {

void glow(cairo_t* cr) {
    cairo_arc(cr, 64, 64, 64, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(64, 64, 0, 64, 64, 64);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.88, 0.55, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.4, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / points;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr) {
    starPath(cr, 32, 34, 29, 12, 5);
    fillVertical(cr, 4, 62, hex(0xFFF0B0), palette::gold);
    setColor(cr, palette::goldDark);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void sparkle(cairo_t* cr) {
    cairo_arc(cr, 24, 24, 12, 0, 2 * M_PI);
    fillRadial(cr, 24, 24, 12, hex(0xFFFFFF, 0.7), hex(0xFFFFFF, 0));
    cairo_new_path(cr);
    starPath(cr, 24, 24, 23, 4, 4);
    fillRadial(cr, 24, 24, 23, hex(0xFFFFFF), hex(0xFFF3C4, 0.6));
    cairo_new_path(cr);
}

void rays(cairo_t* cr) {
    const double c = 256;
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * M_PI * i / 16;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, 256, a - 0.09, a + 0.09);
        cairo_close_path(cr);
    }
    fillRadial(cr, c, c, 256, hex(0xFFF3C4, 0.75), hex(0xFFF3C4, 0));
    cairo_new_path(cr);
}

// A warm halo round a 98 x 137 card centred in the image: what is picked up.
void cardSelect(cairo_t* cr) {
    const double m = 10;
    for (int i = 10; i >= 1; --i) {
        roundedRect(cr, m - i * 0.9, m - i * 0.9, 98 + i * 1.8, 137 + i * 1.8, 8 + i);
        setColor(cr, hex(0xFFD44D, 0.08));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    roundedRect(cr, m - 1, m - 1, 100, 139, 9);
    setColor(cr, hex(0xFFE27A, 0.95));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

void registerEffects(Registry& r) {
    r["res/ui/glow.png"] = {128, 128, glow};
    r["res/ui/star.png"] = {64, 64, star};
    r["res/ui/sparkle.png"] = {48, 48, sparkle};
    r["res/ui/rays.png"] = {512, 512, rays};
    r["res/ui/card_select.png"] = {118, 157, cardSelect};
}

}  // namespace art
