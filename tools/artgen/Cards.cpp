// Card faces (52 per theme) and the three card backs, all 98 x 137.
#include <cmath>
#include <string>
#include <vector>

#include "Palette.h"
#include "Registry.h"

namespace art {
namespace {

constexpr int W = 98;
constexpr int H = 137;

// Suit numbers as the game deals them: 0 and 2 share a colour, so do 1 and 3.
const char* const SUIT_GLYPH[4] = {"\u2660", "\u2665", "\u2663",
                                   "\u2666"};  // spade heart club diamond
const char* const RANK_TEXT[14] = {"",  "A", "2", "3",  "4", "5", "6",
                                   "7", "8", "9", "10", "J", "Q", "K"};

struct CardTheme {
    const char* dir;  // where the faces live
    Rgba faceTop, faceBottom, border;
    Rgba suit[4];
    Rgba courtFill, courtTrim;
    const char* rankFamily;
};

const CardTheme THEMES[3] = {
    // Classic: white card, red and black.
    {"res/poker",
     hex(0xFFFFFF),
     hex(0xF3F1EC),
     hex(0xA9A59C),
     {hex(0x1E1E24), hex(0xD0282E), hex(0x1E1E24), hex(0xD0282E)},
     hex(0xFBEFCF),
     palette::goldDark,
     "DejaVu Sans"},
    // Ivory: warm paper, serif indices, deep red and ink.
    {"res/poker1",
     hex(0xFFFBF0),
     hex(0xF4EAD2),
     hex(0x9C8A68),
     {hex(0x1F2A3A), hex(0xB3172B), hex(0x1F2A3A), hex(0xB3172B)},
     hex(0xE2ECF7),
     hex(0x2F5C93),
     "DejaVu Serif"},
    // Four colours: spades black, hearts red, clubs green, diamonds blue.
    {"res/poker2",
     hex(0xFFFFFF),
     hex(0xEEF1F4),
     hex(0x98A0AA),
     {hex(0x1B1B1F), hex(0xE0302C), hex(0x1F8A3A), hex(0x1D5FC8)},
     hex(0xEDE7F6),
     hex(0x6A4C9C),
     "DejaVu Sans"},
};

void cardShape(cairo_t* cr) {
    roundedRect(cr, 0.75, 0.75, W - 1.5, H - 1.5, 8);
}

void glyph(cairo_t* cr, const char* text, double cx, double cy, double size, Rgba c,
           bool upsideDown) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (upsideDown) cairo_rotate(cr, M_PI);
    textCentred(cr, text, 0, 0, {"DejaVu Sans", Weight::Normal, size}, c);
    cairo_restore(cr);
}

struct Pip {
    double x, y;  // fractions of the pip box
};
const std::vector<Pip>& pipLayout(int rank) {
    static const std::vector<Pip> L[11] = {
        {},
        {},
        {{.5, 0}, {.5, 1}},
        {{.5, 0}, {.5, .5}, {.5, 1}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {.5, .5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0, .5}, {1, .5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {.5, .25}, {0, .5}, {1, .5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {.5, .25}, {0, .5}, {1, .5}, {.5, .75}, {0, 1}, {1, 1}},
        {{0, 0},
         {1, 0},
         {0, 1 / 3.},
         {1, 1 / 3.},
         {.5, .5},
         {0, 2 / 3.},
         {1, 2 / 3.},
         {0, 1},
         {1, 1}},
        {{0, 0},
         {1, 0},
         {.5, 1 / 6.},
         {0, 1 / 3.},
         {1, 1 / 3.},
         {0, 2 / 3.},
         {1, 2 / 3.},
         {.5, 5 / 6.},
         {0, 1},
         {1, 1}},
    };
    return L[rank];
}

// A crown of `points` tips standing on (cx, base), drawn in the court trim colour.
void crown(cairo_t* cr, double cx, double base, double w, double h, int points, Rgba fill,
           Rgba edge) {
    const double x0 = cx - w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, base);
    for (int i = 0; i <= 2 * points - 2; ++i) {
        const double x = x0 + w * i / (2.0 * points - 2);
        const double y = (i % 2 == 0) ? base - h : base - h * 0.45;
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, x0 + w, base);
    cairo_close_path(cr);
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, edge);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    for (int i = 0; i < points; ++i) {
        cairo_arc(cr, x0 + w * i / (points - 1.0), base - h, 1.8, 0, 2 * M_PI);
        setColor(cr, edge);
        cairo_fill(cr);
    }
}

void courtPicture(cairo_t* cr, const CardTheme& t, int suit, int rank) {
    const Rgba ink = t.suit[suit];
    roundedRect(cr, 12.5, 45.5, 73, 83, 6);
    fillVertical(cr, 45, 129, lighter(t.courtFill, 0.4), t.courtFill);
    setColor(cr, t.courtTrim);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRect(cr, 15.5, 48.5, 67, 77, 4);
    setColor(cr, {t.courtTrim.r, t.courtTrim.g, t.courtTrim.b, 0.35});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // Kings wear three points, queens five; jacks a low band with one jewel.
    const Rgba crownFill = palette::gold;
    if (rank == 13) crown(cr, 49, 68, 34, 14, 3, crownFill, t.courtTrim);
    if (rank == 12) crown(cr, 49, 68, 34, 12, 5, crownFill, t.courtTrim);
    if (rank == 11) {
        roundedRect(cr, 34, 59, 30, 8, 3);
        setColor(cr, crownFill);
        cairo_fill_preserve(cr);
        setColor(cr, t.courtTrim);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_arc(cr, 49, 57, 3, 0, 2 * M_PI);
        setColor(cr, ink);
        cairo_fill(cr);
    }
    textCentred(cr, RANK_TEXT[rank], 49, 91, {t.rankFamily, Weight::Bold, 40}, ink);
    glyph(cr, SUIT_GLYPH[suit], 49, 115, 17, ink, false);
    glyph(cr, SUIT_GLYPH[suit], 24, 57, 10, ink, false);
    glyph(cr, SUIT_GLYPH[suit], 74, 117, 10, ink, true);
}

void paintFace(cairo_t* cr, const CardTheme& t, int suit, int rank) {
    cardShape(cr);
    fillVertical(cr, 0, H, t.faceTop, t.faceBottom);
    setColor(cr, t.border);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // The index must read when only the top 40 px of a card show in a fanned pile.
    const Rgba ink = t.suit[suit];
    const Font rankFont{t.rankFamily, Weight::Bold, rank == 10 ? 27.0 : 30.0};
    textTopLeft(cr, RANK_TEXT[rank], rank == 10 ? 4 : 7, 7, rankFont, ink);
    glyph(cr, SUIT_GLYPH[suit], 78, 21, 27, ink, false);

    if (rank == 1) {
        glyph(cr, SUIT_GLYPH[suit], 49, 89, 58, ink, false);
    } else if (rank >= 11) {
        courtPicture(cr, t, suit, rank);
    } else {
        const double x0 = 27, x1 = 71, y0 = 57, y1 = 120;
        for (const Pip& p : pipLayout(rank)) {
            glyph(cr, SUIT_GLYPH[suit], x0 + (x1 - x0) * p.x, y0 + (y1 - y0) * p.y, 24, ink,
                  p.y > 0.5);
        }
    }
}

// Backs: a coloured field inside a white rim, each with its own pattern.
void backFrame(cairo_t* cr, Rgba field, Rgba fieldDark) {
    cardShape(cr);
    setColor(cr, hex(0xFDFDFB));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x9A968E));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRect(cr, 6, 6, W - 12, H - 12, 5);
    fillRadial(cr, W / 2.0, H / 2.0, 80, field, fieldDark);
    cairo_clip(cr);
}

void backClassic(cairo_t* cr) {
    const Rgba red = hex(0xC62A32), redDark = hex(0x7E1219);
    backFrame(cr, red, redDark);
    // Diamond lattice.
    cairo_set_line_width(cr, 1.2);
    setColor(cr, hex(0xFFFFFF, 0.22));
    for (int i = -20; i < 20; ++i) {
        cairo_move_to(cr, i * 10.0, 0);
        cairo_line_to(cr, i * 10.0 + H, H);
        cairo_move_to(cr, i * 10.0 + H, 0);
        cairo_line_to(cr, i * 10.0, H);
    }
    cairo_stroke(cr);
    roundedRect(cr, 11, 11, W - 22, H - 22, 3);
    setColor(cr, hex(0xFFFFFF, 0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Centre medallion with a spade.
    cairo_arc(cr, W / 2.0, H / 2.0, 20, 0, 2 * M_PI);
    setColor(cr, redDark);
    cairo_fill_preserve(cr);
    setColor(cr, palette::gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glyph(cr, SUIT_GLYPH[0], W / 2.0, H / 2.0, 24, palette::gold, false);
}

void backRosette(cairo_t* cr) {
    const Rgba navy = hex(0x2B55A0), navyDark = hex(0x122A5A);
    backFrame(cr, navy, navyDark);
    const double cx = W / 2.0, cy = H / 2.0;
    cairo_set_line_width(cr, 1);
    for (int ring = 0; ring < 3; ++ring) {
        const int petals = 12;
        const double r = 14 + ring * 14;
        for (int i = 0; i < petals; ++i) {
            const double a = 2 * M_PI * i / petals + ring * M_PI / petals;
            cairo_new_path(cr);
            cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), r * 0.55, 0, 2 * M_PI);
            setColor(cr, hex(0xE9C46A, 0.45 - ring * 0.1));
            cairo_stroke(cr);
        }
    }
    roundedRect(cr, 11, 11, W - 22, H - 22, 3);
    setColor(cr, hex(0xE9C46A, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    setColor(cr, hex(0xE9C46A));
    cairo_fill(cr);
}

void backStar(cairo_t* cr) {
    const Rgba teal = hex(0x1C8C7E), tealDark = hex(0x0A4A45);
    backFrame(cr, teal, tealDark);
    // Diagonal stripes.
    cairo_set_line_width(cr, 4);
    setColor(cr, hex(0xFFFFFF, 0.10));
    for (int i = -20; i < 20; ++i) {
        cairo_move_to(cr, i * 12.0, 0);
        cairo_line_to(cr, i * 12.0 + H, H);
    }
    cairo_stroke(cr);
    roundedRect(cr, 11, 11, W - 22, H - 22, 3);
    setColor(cr, hex(0xFFFFFF, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A five-pointed star in the middle.
    const double cx = W / 2.0, cy = H / 2.0 + 2;
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? 24 : 10;
        const double a = -M_PI / 2 + i * M_PI / 5;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    setColor(cr, hex(0xFFD166));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xFFFFFF, 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

}  // namespace

void registerCards(Registry& r) {
    for (const CardTheme& t : THEMES) {
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 1; rank <= 13; ++rank) {
                const std::string name = std::string(t.dir) + "/poker_c" + std::to_string(suit) +
                                         "_" + std::to_string(rank) + ".png";
                r[name] = {W, H, [&t, suit, rank](cairo_t* cr) { paintFace(cr, t, suit, rank); }};
            }
        }
    }
    r["res/uipoker/beimian.png"] = {W, H, backClassic};
    r["res/poker1/cardbg1.png"] = {W, H, backRosette};
    r["res/poker2/cardbg2.png"] = {W, H, backStar};
}

}  // namespace art
