// Dialog panels, bars, switches, record tabs, theme previews, title art and calendar pieces.
#include <cmath>
#include <string>

#include "Button.h"
#include "Palette.h"
#include "Registry.h"

namespace art {
namespace {

// A cream dialog body with a gold rim; the margin keeps the shadow inside the image.
void panel(cairo_t* cr, int w, int h) {
    const double m = 14;
    roundedRect(cr, m, m + 4, w - 2 * m, h - 2 * m, 26);
    softShadow(cr, m - 2, hex(0x000000, 0.5));
    cairo_new_path(cr);
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, 26);
    fillVertical(cr, m, h - m, palette::gold, palette::goldDark);
    cairo_new_path(cr);
    roundedRect(cr, m + 6, m + 6, w - 2 * m - 12, h - 2 * m - 12, 21);
    fillVertical(cr, m, h - m, palette::paper, hex(0xF6ECD9));
    setColor(cr, palette::paperEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A ribbon for dialog titles (the text itself comes from the layout).
void ribbon(cairo_t* cr, int w, int h) {
    const double fold = h * 0.35;
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 0 : w;
        const double dir = side == 0 ? 1 : -1;
        cairo_move_to(cr, x, h * 0.25);
        cairo_line_to(cr, x + dir * fold * 1.6, h * 0.25);
        cairo_line_to(cr, x + dir * fold * 1.6, h * 0.95);
        cairo_line_to(cr, x, h * 0.95);
        cairo_line_to(cr, x + dir * fold * 0.6, h * 0.6);
        cairo_close_path(cr);
    }
    setColor(cr, darker(palette::red, 0.3));
    cairo_fill(cr);
    roundedRect(cr, fold, 2, w - 2 * fold, h * 0.78, 10);
    fillVertical(cr, 2, h * 0.8, lighter(palette::red, 0.2), darker(palette::red, 0.1));
    setColor(cr, darker(palette::red, 0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void bar(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, hex(0x10141C, 0.55), hex(0x10141C, 0.8));
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, 2);
    setColor(cr, hex(0xFFFFFF, 0.18));
    cairo_fill(cr);
}

// The landscape table's bar: a rail up the right edge, lit on the side that faces the cards.
void sideRail(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, w, 0);
    const Rgba from = hex(0x10141C, 0.55), to = hex(0x10141C, 0.8);
    cairo_pattern_add_color_stop_rgba(shade, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(shade, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_rectangle(cr, 0, 0, 2, h);
    setColor(cr, hex(0xFFFFFF, 0.18));
    cairo_fill(cr);
}

void toggle(cairo_t* cr, bool on) {
    const double w = 120, h = 60, m = 4;
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2);
    const Rgba track = on ? palette::green : hex(0xA3A8B3);
    fillVertical(cr, m, h - m, darker(track, 0.15), lighter(track, 0.1));
    setColor(cr, darker(track, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double r = (h - 2 * m) / 2 - 4;
    const double kx = on ? w - m - 4 - r : m + 4 + r;
    cairo_arc(cr, kx, h / 2 + 1.5, r, 0, 2 * M_PI);
    setColor(cr, hex(0x000000, 0.25));
    cairo_fill(cr);
    cairo_arc(cr, kx, h / 2, r, 0, 2 * M_PI);
    fillVertical(cr, h / 2 - r, h / 2 + r, palette::white, hex(0xE3E6EC));
    cairo_new_path(cr);
}

// Lit or not, a tab's dark title reads on it.
Painter tab(bool on) {
    return [on](cairo_t* cr) {
        paintButton(cr, 200, 72, on ? palette::gold : hex(0xD3D7E0), ButtonState::Normal);
    };
}

// A small table in the theme: cloth, a back and an ace, as the themes dialog shows it.
Painter themePreview(Painter cloth, Painter back, Painter face) {
    return [=](cairo_t* cr) {
        const double w = 200, h = 150;
        roundedRect(cr, 3, 3, w - 6, h - 6, 14);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_save(cr);
        cairo_scale(cr, w / 720.0, w / 720.0);
        cairo_translate(cr, 0, -300);
        cloth(cr);
        cairo_restore(cr);
        cairo_restore(cr);
        roundedRect(cr, 3, 3, w - 6, h - 6, 14);
        setColor(cr, hex(0xFFFFFF, 0.8));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        const auto card = [cr](const Painter& p, double x, double y, double angle) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle);
            cairo_scale(cr, 0.78, 0.78);
            cairo_translate(cr, -49, -68.5);
            p(cr);
            cairo_restore(cr);
        };
        card(back, 72, 76, -0.18);
        card(face, 128, 74, 0.14);
    };
}

void titleLogo(cairo_t* cr, const Painter* aces) {
    const double w = 640;
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w / 2 + (i - 1.5) * 46, 170);
        cairo_rotate(cr, (i - 1.5) * 0.22);
        cairo_translate(cr, -49, -150);
        roundedRect(cr, 2, 4, 96, 135, 8);
        softShadow(cr, 4, hex(0, 0.35));
        cairo_new_path(cr);
        aces[i](cr);
        cairo_restore(cr);
    }
    const Font big{"DejaVu Sans", Weight::Bold, 104};
    cairo_save(cr);
    textCentred(cr, "Klondike", w / 2, 218 + 5, big, hex(0x000000, 0.45));
    cairo_restore(cr);
    // Gold letters with a dark outline.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 104);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Klondike", &e);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 - e.width / 2 - e.x_bearing, 218 - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, "Klondike");
    setColor(cr, darker(palette::goldDark, 0.45));
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    fillVertical(cr, 218 - e.height / 2, 218 + e.height / 2, hex(0xFFE9A8), palette::gold);
    cairo_new_path(cr);
}

void titleBackground(cairo_t* cr, const Painter& cloth) {
    cloth(cr);
    // Soft light rays behind the logo.
    const double cx = 360, cy = 420;
    for (int i = 0; i < 24; i += 2) {
        const double a0 = 2 * M_PI * i / 24, a1 = 2 * M_PI * (i + 1) / 24;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 1100, a0, a1);
        cairo_close_path(cr);
    }
    fillRadial(cr, cx, cy, 800, hex(0xFFFFFF, 0.07), hex(0xFFFFFF, 0));
    cairo_new_path(cr);
}

void dayCell(cairo_t* cr, Rgba fill, Rgba edge) {
    roundedRect(cr, 3, 3, 78, 78, 14);
    fillVertical(cr, 3, 81, lighter(fill, 0.3), fill);
    setColor(cr, edge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void dayWon(cairo_t* cr) {
    cairo_arc(cr, 20, 20, 17, 0, 2 * M_PI);
    fillVertical(cr, 3, 37, lighter(palette::gold, 0.3), palette::goldDark);
    cairo_new_path(cr);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 11, 21);
    cairo_line_to(cr, 17.5, 27);
    cairo_line_to(cr, 29, 13);
    setColor(cr, palette::white);
    cairo_stroke(cr);
}

void daySelect(cairo_t* cr) {
    roundedRect(cr, 4, 4, 82, 82, 16);
    setColor(cr, palette::gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void progress(cairo_t* cr, bool fill) {
    roundedRect(cr, 1, 1, 398, 26, 13);
    if (fill) {
        fillVertical(cr, 1, 27, lighter(palette::green, 0.35), darker(palette::green, 0.1));
    } else {
        fillVertical(cr, 1, 27, hex(0x3A3F4B), hex(0x5A6070));
        setColor(cr, hex(0x000000, 0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

}  // namespace

// Needs the cards and cloths registered first: previews and the logo reuse their painters.
void registerWidgets(Registry& r) {
    const int panels[][2] = {{600, 360}, {600, 640}, {660, 960}};
    const char* const panelNames[] = {"res/ui/panel_small.png", "res/ui/panel_medium.png",
                                      "res/ui/panel_large.png"};
    for (int i = 0; i < 3; ++i) {
        const int w = panels[i][0], h = panels[i][1];
        r[panelNames[i]] = {w, h, [w, h](cairo_t* cr) { panel(cr, w, h); }};
    }
    r["res/ui/ribbon.png"] = {440, 96, [](cairo_t* cr) { ribbon(cr, 440, 96); }};
    r["res/ui/bar_bottom.png"] = {720, 130, [](cairo_t* cr) { bar(cr, 720, 130); }};
    r["res/ui/bar_side.png"] = {130, 720, [](cairo_t* cr) { sideRail(cr, 130, 720); }};
    r["res/uiset/on.png"] = {120, 60, [](cairo_t* cr) { toggle(cr, true); }};
    r["res/uiset/off.png"] = {120, 60, [](cairo_t* cr) { toggle(cr, false); }};

    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        r["res/statistic/btcard" + n + ".png"] = {200, 72, tab(false)};
        r["res/statistic/btcardon" + n + ".png"] = {200, 72, tab(true)};
        if (i > 0) {
            r["res/topscore/btcard" + n + ".png"] = {200, 72, tab(false)};
            r["res/topscore/btcardon" + n + ".png"] = {200, 72, tab(true)};
        }
    }

    const char* const cloths[] = {"res/uipoker/pukedi.png", "res/uipoker/pukedi2.png",
                                  "res/uipoker/pukedi3.png"};
    const char* const backs[] = {"res/uipoker/beimian.png", "res/poker1/cardbg1.png",
                                 "res/poker2/cardbg2.png"};
    const char* const aces[] = {"res/poker/poker_c1_1.png", "res/poker1/poker_c1_1.png",
                                "res/poker2/poker_c1_1.png"};
    for (int t = 0; t < 3; ++t) {
        r["res/uiset/pokermode" + std::to_string(t) + ".png"] = {
            200, 150,
            themePreview(r.at(cloths[t]).paint, r.at(backs[t]).paint, r.at(aces[t]).paint)};
    }
    Painter logoAces[4];
    for (int s = 0; s < 4; ++s)
        logoAces[s] = r.at("res/poker/poker_c" + std::to_string((s + 1) % 4) + "_1.png").paint;
    r["res/ui/title_logo.png"] = {640, 330, [=](cairo_t* cr) { titleLogo(cr, logoAces); }};
    const Painter cloth0 = r.at(cloths[0]).paint;
    r["res/ui/title_bg.png"] = {720, 1280, [=](cairo_t* cr) { titleBackground(cr, cloth0); }};

    r["res/ui/day_cell.png"] = {
        84, 84, [](cairo_t* cr) { dayCell(cr, palette::paper, palette::paperEdge); }};
    r["res/ui/day_cell_off.png"] = {84, 84,
                                    [](cairo_t* cr) { dayCell(cr, hex(0xD9D4CA), hex(0xC2BBAE)); }};
    r["res/ui/day_won.png"] = {40, 40, dayWon};
    r["res/ui/day_select.png"] = {90, 90, daySelect};
    r["res/ui/progress_bg.png"] = {400, 28, [](cairo_t* cr) { progress(cr, false); }};
    r["res/ui/progress_fill.png"] = {400, 28, [](cairo_t* cr) { progress(cr, true); }};
}

}  // namespace art
