// Tiles finished PNG files on one neutral sheet, to judge the art set as a player sees it.
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>

#include "Canvas.h"

namespace art {

bool writeContactSheet(const std::string& out, int columns, const std::vector<std::string>& pngs) {
    if (columns < 1 || pngs.empty()) {
        std::fprintf(stderr, "klondike_artgen: a sheet needs a column count and files\n");
        return false;
    }
    std::vector<cairo_surface_t*> tiles;
    int cellW = 0, cellH = 0;
    for (const std::string& p : pngs) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "klondike_artgen: cannot read %s\n", p.c_str());
            cairo_surface_destroy(s);
            for (auto* t : tiles) cairo_surface_destroy(t);
            return false;
        }
        cellW = std::max(cellW, cairo_image_surface_get_width(s));
        cellH = std::max(cellH, cairo_image_surface_get_height(s));
        tiles.push_back(s);
    }
    const int gap = 8;
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    cairo_surface_t* sheet = newSurface(columns * (cellW + gap) + gap, rows * (cellH + gap) + gap);
    cairo_t* cr = cairo_create(sheet);
    // A mid-grey checker shows transparency and both light and dark art.
    for (int y = 0; y < cairo_image_surface_get_height(sheet); y += 16) {
        for (int x = 0; x < cairo_image_surface_get_width(sheet); x += 16) {
            setColor(cr, ((x + y) / 16) % 2 ? hex(0x6E7076) : hex(0x7C7E84));
            cairo_rectangle(cr, x, y, 16, 16);
            cairo_fill(cr);
        }
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int x = gap + static_cast<int>(i % columns) * (cellW + gap);
        const int y = gap + static_cast<int>(i / columns) * (cellH + gap);
        cairo_set_source_surface(cr, tiles[i], x, y);
        cairo_paint(cr);
        cairo_surface_destroy(tiles[i]);
    }
    cairo_destroy(cr);
    const bool ok = writePng(sheet, out);
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace art
