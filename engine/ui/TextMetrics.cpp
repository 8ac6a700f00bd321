// The installed text measure, or the estimate: 0.6 em per character, 1.2 em per line.
#include "engine/ui/TextMetrics.h"

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

TextMeasure& installed() {
    static TextMeasure measure;
    return measure;
}

}  // namespace

void setTextMeasure(TextMeasure measure) {
    installed() = std::move(measure);
}

Size measureText(std::string_view text, std::string_view font, float fontSize) {
    if (installed()) return installed()(text, font, fontSize);
    return {0.6f * fontSize * static_cast<float>(utf8::length(text)), 1.2f * fontSize};
}

}  // namespace engine
