// Which art a host draws from: the design-sized pictures, or those painted at twice their size
// for a picture shown larger, shared by every host that shows the design at another size.
#pragma once

namespace engine {

// Pictures painted at twice their design size lie under this folder by the same names
// ("2x/res/ui/star.png" beside "res/ui/star.png"); pictures painted once have no copy there.
inline constexpr const char* kTwiceSizedArt = "2x/";

// The art for a picture shown `shownScale` output pixels per design pixel: 2 (the twice-sized
// files) when the design is shown larger, so enlarging adds detail instead of blur; else 1.
// Slightly larger than the design, the design-sized art enlarged a little is still crisp
// enough, and four times the pixels would not be worth it.
constexpr int artDensityFor(float shownScale) {
    return shownScale > 1.1f ? 2 : 1;
}

}  // namespace engine
