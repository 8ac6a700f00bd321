// The table of every image the generator can paint, by resource name.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

namespace art {

using Painter = std::function<void(cairo_t*)>;
struct Image {
    int width = 0;
    int height = 0;
    Painter paint;
};
using Registry = std::map<std::string, Image>;

void registerCards(Registry& r);    // faces and backs of the three themes
void registerTable(Registry& r);    // cloths, pile bases, stock button states
void registerWidgets(Registry& r);  // panels, switches, tabs, theme previews, bar
void registerIcons(Registry& r);    // round bar buttons and the app icon
void registerEffects(Registry& r);  // glow, star, sparkle, hint ghost, selection
void registerAtlases(Registry& r);  // digit atlases for atlas labels
// Labelled buttons listed in a text file (see tools/README.md); false on a malformed line.
bool registerButtons(Registry& r, const std::string& listFile);

Registry allImages();

}  // namespace art
