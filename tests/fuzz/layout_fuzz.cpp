// Fuzzes the layout loader's stages with arbitrary bytes: parse, build the node tree (embedded
// layouts refused, as no files are read), then play the timeline over every frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/NodeBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = engine::parseLayout(text, "fuzz.csb");
    if (result.layout.has_value() != result.error.empty()) __builtin_trap();
    if (!result.layout) return 0;

    std::string error;
    engine::NodeBuilder builder([](engine::ProjectNode&, const engine::NodeDesc&, std::string& e) {
        e = "no embedding while fuzzing";
        return false;
    });
    engine::Node* root = builder.build(result.layout->root, error);
    if (root && result.layout->timeline) {
        auto desc =
            std::make_shared<const engine::TimelineDesc>(std::move(*result.layout->timeline));
        engine::ActionTimeline* timeline = engine::ActionTimeline::create(desc, "fuzz.csb");
        root->runAction(timeline);
        timeline->setFrameEventCallFunc([](engine::Frame* frame) { (void)frame->getNode(); });
        timeline->gotoFrameAndPlay(0, false);
        for (int i = 0; i < 64 && timeline->isPlaying(); ++i) timeline->step(1.0f / 8);
        root->stopAllActions();
    }
    engine::PoolManager::getInstance().drain();
    return 0;
}
