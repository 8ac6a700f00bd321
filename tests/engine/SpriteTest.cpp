// Sprites take their size from the PNG or JPEG header (or half their twice-sized copy's); a
// missing image is a logged, empty sprite.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Sprite.h"
#include "ui/UiFixture.h"

namespace engine::test {
namespace {

// The start of a JPEG as an encoder writes it: SOI, a JFIF segment, a quantisation table, the
// baseline frame header with its size, then `tail` (its scan, or whatever a case needs).
std::string jpegOfSize(unsigned w, unsigned h, char frame = '\xC0') {
    std::string jpeg("\xFF\xD8", 2);
    jpeg += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    jpeg += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x10');
    jpeg += std::string("\xFF") + frame + std::string("\x00\x11\x08", 3);
    jpeg += {static_cast<char>(h >> 8), static_cast<char>(h), static_cast<char>(w >> 8),
             static_cast<char>(w)};
    jpeg += std::string(9, '\x01') + std::string("\xFF\xDA\x00\x02", 4);
    return jpeg;
}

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

TEST_F(Sprites, JpegUnderAPngNameTakesItsSizeFromItsFrameHeader) {
    write("cloth.png", jpegOfSize(720, 1280) + std::string(40000, '\x55'));
    Sprite* s = Sprite::create("cloth.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(720, 1280));
}

// A browser page that fetched only the twice-sized set of a picture has no design-sized file.
TEST_F(Sprites, APictureWithOnlyItsTwiceSizedCopyIsHalfThatCopysSize) {
    write("2x/card.png", pngOfSize(196, 274));
    write("2x/both.png", pngOfSize(196, 274));
    write("both.png", pngOfSize(97, 137));
    EXPECT_EQ(Sprite::create("card.png")->getContentSize(), Size(98, 137));
    EXPECT_EQ(Sprite::create("both.png")->getContentSize(), Size(97, 137)) << "its own file first";
    EXPECT_TRUE(logged.empty());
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

TEST_F(Sprites, JpegParserFindsTheFrameHeaderAndRefusesWhatHasNone) {
    const std::string jpeg = jpegOfSize(720, 1280);
    const size_t frame = jpeg.find("\xFF\xC0");
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<Size> size;
    };
    const Case cases[] = {
        {"baseline", jpeg, Size(720, 1280)},
        {"progressive", jpegOfSize(98, 137, '\xC2'), Size(98, 137)},
        {"fill bytes before a marker", jpeg.substr(0, frame) + "\xFF\xFF" + jpeg.substr(frame),
         Size(720, 1280)},
        {"a Huffman table is no frame", jpegOfSize(5, 6, '\xC4'), std::nullopt},
        {"cut inside the frame header", jpeg.substr(0, frame + 6), std::nullopt},
        {"zero width", jpegOfSize(0, 6), std::nullopt},
        {"scan before any frame",
         jpeg.substr(0, frame) + std::string("\xFF\xDA\x00\x02", 4) + jpeg.substr(frame),
         std::nullopt},
        {"no start-of-image", jpeg.substr(2), std::nullopt},
        {"a PNG", pngOfSize(3, 4), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageInfo::parseJpegSize(c.bytes), c.size);
    }
}

}  // namespace
}  // namespace engine::test
