// Round icon buttons (bottom bar and dialogs) in normal, pressed and disabled looks, and the app
// icon.
#include <cmath>
#include <string>

#include "Palette.h"
#include "Registry.h"

namespace art {
namespace {

constexpr int ICON = 100;
enum class Look { Normal, Pressed, Disabled };

using Glyph = void (*)(cairo_t*);  // draws in a 100 x 100 box around (50, 50), current source set

void gear(cairo_t* cr) {
    const int teeth = 8;
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = 2 * M_PI * i / (teeth * 4);
        const double r = (i % 4 < 2) ? 27 : 20;
        cairo_line_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 50, 50, 9, 2 * M_PI, 0);
    cairo_fill(cr);
}

void calendar(cairo_t* cr) {
    roundedRect(cr, 26, 30, 48, 44, 6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 26, 30, 48, 12);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 38, 24);
    cairo_line_to(cr, 38, 34);
    cairo_move_to(cr, 62, 24);
    cairo_line_to(cr, 62, 34);
    cairo_stroke(cr);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) cairo_rectangle(cr, 33 + col * 13, 49 + row * 11, 8, 7);
    cairo_fill(cr);
}

void pause(cairo_t* cr) {
    roundedRect(cr, 33, 28, 12, 44, 3);
    roundedRect(cr, 55, 28, 12, 44, 3);
    cairo_fill(cr);
}

void bulb(cairo_t* cr) {
    cairo_arc(cr, 50, 44, 17, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, 58, 66);
    cairo_line_to(cr, 42, 66);
    cairo_close_path(cr);
    cairo_fill(cr);
    roundedRect(cr, 42, 69, 16, 5, 2);
    roundedRect(cr, 44, 76, 12, 5, 2);
    cairo_fill(cr);
}

void undo(cairo_t* cr) {
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, 52, 54, 17, -M_PI / 2, M_PI * 0.75);
    cairo_stroke(cr);
    cairo_move_to(cr, 22, 34);
    cairo_line_to(cr, 46, 20);
    cairo_line_to(cr, 46, 48);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void chevronDown(cairo_t* cr) {
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 30, 41);
    cairo_line_to(cr, 50, 61);
    cairo_line_to(cr, 70, 41);
    cairo_stroke(cr);
}

void cross(cairo_t* cr) {
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 33, 33);
    cairo_line_to(cr, 67, 67);
    cairo_move_to(cr, 67, 33);
    cairo_line_to(cr, 33, 67);
    cairo_stroke(cr);
}

void roundButton(cairo_t* cr, Rgba base, Glyph g, Look look) {
    if (look == Look::Disabled) base = mix(base, palette::slate, 0.8);
    const double sink = look == Look::Pressed ? 3 : 0;
    const double cx = ICON / 2.0, cy = ICON / 2.0 - 2, r = 44;
    cairo_arc(cr, cx, cy + 4, r, 0, 2 * M_PI);
    setColor(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + sink, r, 0, 2 * M_PI);
    const Rgba top = look == Look::Pressed ? base : lighter(base, 0.3);
    fillVertical(cr, cy - r + sink, cy + r + sink, top, darker(base, 0.12));
    setColor(cr, hex(0xFFFFFF, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, sink - 2);
    setColor(cr, hex(0x000000, 0.22));
    cairo_save(cr);
    cairo_translate(cr, 0, 2);
    g(cr);
    cairo_restore(cr);
    setColor(cr, look == Look::Disabled ? hex(0xD7DAE0) : palette::white);
    g(cr);
    cairo_restore(cr);
}

// The icon's two cards, a back and the ace of clubs fanned, on a 512-unit square.
void iconCards(cairo_t* cr, const Painter& back, const Painter& ace) {
    const auto card = [cr](const Painter& p, double x, double y, double angle) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_scale(cr, 2.6, 2.6);
        cairo_translate(cr, -49, -68.5);
        roundedRect(cr, 2, 4, 96, 135, 8);
        softShadow(cr, 3, hex(0, 0.4));
        cairo_new_path(cr);
        p(cr);
        cairo_restore(cr);
    };
    card(back, 200, 262, -0.26);
    card(ace, 312, 256, 0.2);
}

void appIcon(cairo_t* cr, int size, const Painter& back, const Painter& ace) {
    const double s = size / 512.0;
    cairo_scale(cr, s, s);
    roundedRect(cr, 16, 16, 480, 480, 96);
    fillRadial(cr, 256, 220, 380, palette::feltCentre[0], palette::feltRim[0]);
    setColor(cr, palette::gold);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    iconCards(cr, back, ace);
}

// The page's maskable icon: a home screen cuts it to its own shape (circle, squircle, rounded
// square), keeping at least the circle of 80% of its size. The felt fills every edge, and the
// cards, shrunk, stay inside that circle.
void maskableIcon(cairo_t* cr, int size, const Painter& back, const Painter& ace) {
    const double s = size / 512.0;
    cairo_scale(cr, s, s);
    cairo_rectangle(cr, 0, 0, 512, 512);
    fillRadial(cr, 256, 220, 400, palette::feltCentre[0], palette::feltRim[0]);
    cairo_translate(cr, 256, 256);
    cairo_scale(cr, 0.72, 0.72);
    cairo_translate(cr, -256, -259);
    iconCards(cr, back, ace);
}

}  // namespace

void registerIcons(Registry& r) {
    const struct {
        const char* name;
        Rgba base;
        Glyph glyph;
    } icons[] = {
        {"settings", palette::slate, gear}, {"daily", palette::blue, calendar},
        {"pause", palette::slate, pause},   {"hint", palette::gold, bulb},
        {"undo", palette::blue, undo},      {"slide", palette::slate, chevronDown},
        {"close", palette::red, cross},
    };
    for (const auto& icon : icons) {
        const std::string stem = std::string("res/ui/icon_") + icon.name;
        const Rgba base = icon.base;
        const Glyph g = icon.glyph;
        r[stem + ".png"] = {ICON, ICON,
                            [=](cairo_t* cr) { roundButton(cr, base, g, Look::Normal); }};
        r[stem + "_pressed.png"] = {ICON, ICON,
                                    [=](cairo_t* cr) { roundButton(cr, base, g, Look::Pressed); }};
        r[stem + "_disabled.png"] = {
            ICON, ICON, [=](cairo_t* cr) { roundButton(cr, base, g, Look::Disabled); }};
    }
    const Painter back = r.at("res/uipoker/beimian.png").paint;
    const Painter ace = r.at("res/poker/poker_c0_1.png").paint;
    // Android's launcher sizes and the desktop's icon theme sizes, and the scalable desktop icon.
    for (int size : {16, 22, 24, 32, 48, 64, 72, 96, 128, 144, 192, 256, 512}) {
        r["res/icon/icon_" + std::to_string(size) + ".png"] = {
            size, size, [=](cairo_t* cr) { appIcon(cr, size, back, ace); }};
    }
    r["res/icon/icon.svg"] = {512, 512, [=](cairo_t* cr) { appIcon(cr, 512, back, ace); }};
    r["res/icon/icon_maskable_512.png"] = {512, 512,
                                           [=](cairo_t* cr) { maskableIcon(cr, 512, back, ace); }};
}

}  // namespace art
