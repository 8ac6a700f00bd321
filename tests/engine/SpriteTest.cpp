// Sprites take their size from the PNG header; a missing image is a logged, empty sprite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/FileUtils.h"
#include "engine/core/ImageInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"

namespace engine::test {
namespace {

std::string pngHeader(uint32_t w, uint32_t h) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

class Sprites : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("engine-sprites-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root);
        oldRoot = FileUtils::getInstance().getResourceRoot();
        FileUtils::getInstance().setResourceRoot(root.string());
        ImageInfo::getInstance().clear();
        setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        FileUtils::getInstance().setResourceRoot(oldRoot);
        ImageInfo::getInstance().clear();
        std::filesystem::remove_all(root);
        EngineTest::TearDown();
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }

    std::filesystem::path root;
    std::string oldRoot;
    std::vector<std::string> logged;
};

TEST_F(Sprites, ContentSizeComesFromThePngHeaderAndFollowsATextureSwap) {
    write("card.png", pngHeader(98, 137));
    write("wide.png", pngHeader(720, 90));
    Sprite* s = Sprite::create("card.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(98, 137));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setTexture("wide.png");
    EXPECT_EQ(s->getTextureName(), "wide.png");
    EXPECT_EQ(s->getContentSize(), Size(720, 90));
}

TEST_F(Sprites, MissingOrBrokenImageLogsOnceAndGivesAnEmptySprite) {
    write("broken.png", "not an image at all, just text");
    for (const char* name : {"missing.png", "broken.png"}) {
        SCOPED_TRACE(name);
        logged.clear();
        Sprite* s = Sprite::create(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getContentSize(), Size(0, 0));
        Sprite::create(name);
        EXPECT_EQ(logged.size(), 1u);
    }
}

TEST_F(Sprites, HeaderParserRefusesShortAndForeignBytes) {
    EXPECT_EQ(ImageInfo::parsePngSize(pngHeader(3, 4)), Size(3, 4));
    EXPECT_FALSE(ImageInfo::parsePngSize(pngHeader(3, 4).substr(0, 20)));
    EXPECT_FALSE(ImageInfo::parsePngSize(pngHeader(0, 4)));
    EXPECT_FALSE(ImageInfo::parsePngSize("GIF89a........................"));
}

}  // namespace
}  // namespace engine::test
