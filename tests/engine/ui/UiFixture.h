// A running scene with a scratch resource folder: tests write layout files and PNG headers
// into it, and read back every log line.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/core/FileUtils.h"
#include "engine/core/ImageInfo.h"
#include "engine/core/Log.h"
#include "engine/event/EventDispatcher.h"

namespace engine::test {

// The start of a PNG file: enough for the engine to read its size.
inline std::string pngOfSize(uint32_t w, uint32_t h) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

class UiTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("engine-ui-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        oldRoot = FileUtils::getInstance().getResourceRoot();
        FileUtils::getInstance().setResourceRoot(root.string());
        ImageInfo::getInstance().clear();
        setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        setLogSink(nullptr);
        FileUtils::getInstance().setResourceRoot(oldRoot);
        ImageInfo::getInstance().clear();
        std::filesystem::remove_all(root);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    static EventDispatcher& events() { return director()->getEventDispatcher(); }
    static void tap(Vec2 p) {
        events().dispatchTouchBegan(p);
        events().dispatchTouchEnded(p);
    }
    // Down at `from`, `steps` moves to `to`, up at `to`.
    static void drag(Vec2 from, Vec2 to, int steps = 8) {
        events().dispatchTouchBegan(from);
        for (int i = 1; i <= steps; ++i)
            events().dispatchTouchMoved(from + (to - from) * (float(i) / float(steps)));
        events().dispatchTouchEnded(to);
    }

    std::filesystem::path root;
    std::string oldRoot;
    std::vector<std::string> logged;
};

}  // namespace engine::test
