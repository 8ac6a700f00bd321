// The three table cloths (720 x 1280), the pile placeholders and the stock button states.
#include <cmath>
#include <string>

#include "Palette.h"
#include "Registry.h"

namespace art {
namespace {

constexpr int SCREEN_W = 720;
constexpr int SCREEN_H = 1280;
constexpr int CARD_W = 98;
constexpr int CARD_H = 137;

void cloth(cairo_t* cr, int theme) {
    cairo_rectangle(cr, 0, 0, SCREEN_W, SCREEN_H);
    fillRadial(cr, SCREEN_W / 2.0, SCREEN_H * 0.55, 920, palette::feltCentre[theme],
               palette::feltRim[theme]);
    cairo_new_path(cr);
    // Each cloth has its own faint weave so the themes differ beyond colour.
    cairo_set_line_width(cr, 1);
    if (theme == 1) {
        setColor(cr, hex(0xFFFFFF, 0.035));
        for (int i = -SCREEN_H; i < SCREEN_W; i += 14) {
            cairo_move_to(cr, i, 0);
            cairo_line_to(cr, i + SCREEN_H, SCREEN_H);
        }
        cairo_stroke(cr);
    } else if (theme == 2) {
        setColor(cr, hex(0xFFFFFF, 0.04));
        for (int y = 0; y < SCREEN_H + 40; y += 40) {
            for (int x = (y / 40) % 2 * 20; x < SCREEN_W + 40; x += 40) {
                cairo_move_to(cr, x, y - 8);
                cairo_line_to(cr, x + 8, y);
                cairo_line_to(cr, x, y + 8);
                cairo_line_to(cr, x - 8, y);
                cairo_close_path(cr);
            }
        }
        cairo_fill(cr);
    }
    // A darker edge draws the eye to the middle of the table.
    cairo_rectangle(cr, 0, 0, SCREEN_W, SCREEN_H);
    fillRadial(cr, SCREEN_W / 2.0, SCREEN_H / 2.0, 900, hex(0, 0), hex(0, 0.28));
    cairo_new_path(cr);
    addGrain(cairo_get_target(cr), 0.06, 11 + theme);
}

void pileOutline(cairo_t* cr) {
    roundedRect(cr, 2, 2, CARD_W - 4, CARD_H - 4, 8);
    setColor(cr, hex(0x000000, 0.14));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xFFFFFF, 0.38));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

Painter pileWithLetter(const char* letter) {
    return [letter](cairo_t* cr) {
        pileOutline(cr);
        textCentred(cr, letter, CARD_W / 2.0, CARD_H / 2.0, {"DejaVu Sans", Weight::Bold, 46},
                    hex(0xFFFFFF, 0.28));
    };
}

// A circular arrow: the stock turns the waste over.
void recycleArrow(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, c);
    const double a0 = -M_PI * 0.35, a1 = M_PI * 1.35;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_stroke(cr);
    const double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
    const double tx = -std::sin(a1), ty = std::cos(a1);  // direction of travel
    const double nx = std::cos(a1), ny = std::sin(a1);
    cairo_move_to(cr, ex + tx * 10, ey + ty * 10);
    cairo_line_to(cr, ex + nx * 8 - tx * 2, ey + ny * 8 - ty * 2);
    cairo_line_to(cr, ex - nx * 8 - tx * 2, ey - ny * 8 - ty * 2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

Painter stockPasses(const char* passes) {
    return [passes](cairo_t* cr) {
        pileOutline(cr);
        recycleArrow(cr, CARD_W / 2.0, CARD_H / 2.0, 26, hex(0xFFFFFF, 0.75));
        if (passes[0] != '\0') {
            cairo_arc(cr, CARD_W / 2.0, CARD_H / 2.0, 17, 0, 2 * M_PI);
            setColor(cr, palette::gold);
            cairo_fill(cr);
            textCentred(cr, passes, CARD_W / 2.0, CARD_H / 2.0, {"DejaVu Sans", Weight::Bold, 22},
                        palette::ink);
        }
    };
}

void stockOut(cairo_t* cr) {
    pileOutline(cr);
    const double cx = CARD_W / 2.0, cy = CARD_H / 2.0;
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0xF07A6E, 0.9));
    cairo_arc(cr, cx, cy, 24, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 17, cy - 17);
    cairo_line_to(cr, cx + 17, cy + 17);
    cairo_stroke(cr);
}

}  // namespace

void registerTable(Registry& r) {
    r["res/uipoker/pukedi.png"] = {SCREEN_W, SCREEN_H, [](cairo_t* cr) { cloth(cr, 0); }};
    r["res/uipoker/pukedi2.png"] = {SCREEN_W, SCREEN_H, [](cairo_t* cr) { cloth(cr, 1); }};
    r["res/uipoker/pukedi3.png"] = {SCREEN_W, SCREEN_H, [](cairo_t* cr) { cloth(cr, 2); }};
    r["res/ui/pile_base.png"] = {CARD_W, CARD_H, pileOutline};
    r["res/ui/pile_foundation.png"] = {CARD_W, CARD_H, pileWithLetter("A")};
    r["res/ui/pile_tableau.png"] = {CARD_W, CARD_H, pileWithLetter("K")};
    r["res/uipoker/xuanzhutu.png"] = {CARD_W, CARD_H, stockPasses("")};
    r["res/uipoker/flipsmore2.png"] = {CARD_W, CARD_H, stockPasses("2")};
    r["res/uipoker/flipsmore1.png"] = {CARD_W, CARD_H, stockPasses("1")};
    r["res/uipoker/outoffflips.png"] = {CARD_W, CARD_H, stockOut};
}

}  // namespace art
