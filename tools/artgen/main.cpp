// Command line of the art generator: paint named images, list them, or tile a contact sheet.
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Canvas.h"
#include "ContactSheet.h"
#include "Registry.h"

namespace {

const char* const USAGE =
    "usage: klondike_artgen [--buttons LIST] [--scale N] OUTDIR NAME...\n"
    "           paint the named images under OUTDIR, N times their size (1 unless given)\n"
    "       klondike_artgen [--buttons LIST] --list             print every name it can paint\n"
    "       klondike_artgen --sheet OUT.png COLUMNS PNG...      tile PNG files into one picture\n";

// A name ending in .svg is drawn as vectors (the scalable app icon), any other as a PNG. The
// painters draw in the image's own units: a scaled surface gets the same vectors at more pixels.
bool paintOne(const art::Image& image, const std::string& path, int scale, cairo_status_t& status) {
    const bool svg = path.ends_with(".svg");
    cairo_surface_t* s = svg ? art::newSvgSurface(path, image.width, image.height)
                             : art::newSurface(image.width * scale, image.height * scale);
    cairo_t* cr = cairo_create(s);
    if (!svg) cairo_scale(cr, scale, scale);
    image.paint(cr);
    status = cairo_status(cr);
    cairo_destroy(cr);
    const bool ok =
        status == CAIRO_STATUS_SUCCESS && (svg ? art::finishSvg(s) : art::writePng(s, path));
    cairo_surface_destroy(s);
    return ok;
}

int paint(const art::Registry& images, const std::string& outDir, int scale,
          const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto it = images.find(name);
        if (it == images.end()) {
            std::fprintf(stderr, "klondike_artgen: no painter for %s\n", name.c_str());
            return 1;
        }
        cairo_status_t status = CAIRO_STATUS_SUCCESS;
        if (!paintOne(it->second, outDir + "/" + name, scale, status)) {
            std::fprintf(stderr, "klondike_artgen: cannot paint %s (%s)\n", name.c_str(),
                         cairo_status_to_string(status));
            return 1;
        }
    }
    return 0;
}

int run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3 && args[0] == "--sheet") {
        const int columns = std::atoi(args[2].c_str());
        return art::writeContactSheet(args[1], columns, {args.begin() + 3, args.end()}) ? 0 : 1;
    }
    art::Registry images = art::allImages();
    if (args.size() >= 2 && args[0] == "--buttons") {
        if (!art::registerButtons(images, args[1])) return 1;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() == 1 && args[0] == "--list") {
        for (const auto& [name, image] : images)
            std::printf("%s %dx%d\n", name.c_str(), image.width, image.height);
        return 0;
    }
    int scale = 1;
    if (args.size() >= 2 && args[0] == "--scale") {
        scale = std::atoi(args[1].c_str());
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2 || args[0].starts_with("--") || scale < 1 || scale > 4) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    return paint(images, args[0], scale, {args.begin() + 1, args.end()});
}

}  // namespace

int main(int argc, char** argv) {
    const int rc = run(argc, argv);
    // Leave nothing cached behind, so leak checkers in sanitizer builds stay quiet.
    cairo_debug_reset_static_data();
    FcFini();
    return rc;
}
