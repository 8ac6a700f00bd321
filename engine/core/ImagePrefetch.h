// Pictures about to be shown, for a backend that can decode them before they are first drawn
// (the window decodes them on a thread of its own). Without one installed (headless), asking
// does nothing. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

using ImagePrefetcher = std::function<void(const std::string& image)>;

// nullptr removes the installed one.
void setImagePrefetcher(ImagePrefetcher prefetcher);
// `images` is called only when a prefetcher is installed: making the list (reading layouts)
// is work too.
void prefetchImages(const std::function<std::vector<std::string>()>& images);

}  // namespace engine
