// Fuzzes the layout parser with arbitrary bytes and evaluates whatever timeline it accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/layout/LayoutParser.h"
#include "engine/layout/TimelineModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = engine::parseLayout(text, "fuzz.csb");
    if (result.layout.has_value() == !result.error.empty()) __builtin_trap();
    if (result.layout && result.layout->timeline) {
        const engine::TimelineDesc& timeline = *result.layout->timeline;
        for (const engine::Track& track : timeline.tracks) {
            for (int frame = -1; frame <= timeline.duration + 1 && frame < 512; ++frame)
                (void)engine::trackValueAt(track, frame);
        }
    }
    return 0;
}
