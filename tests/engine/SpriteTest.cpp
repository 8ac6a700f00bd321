// Sprites take their size from the PNG header; a missing image is a logged, empty sprite.
#include <gtest/gtest.h>

#include "engine/core/Sprite.h"
#include "ui/UiFixture.h"

namespace engine::test {
namespace {

// Sprites need only the scratch resource folder of the widget tests.
class Sprites : public UiTest {};

TEST_F(Sprites, ContentSizeComesFromThePngHeaderAndFollowsATextureSwap) {
    write("card.png", pngOfSize(98, 137));
    write("wide.png", pngOfSize(720, 90));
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
    EXPECT_EQ(ImageInfo::parsePngSize(pngOfSize(3, 4)), Size(3, 4));
    EXPECT_FALSE(ImageInfo::parsePngSize(pngOfSize(3, 4).substr(0, 20)));
    EXPECT_FALSE(ImageInfo::parsePngSize(pngOfSize(0, 4)));
    EXPECT_FALSE(ImageInfo::parsePngSize("GIF89a........................"));
}

}  // namespace
}  // namespace engine::test
