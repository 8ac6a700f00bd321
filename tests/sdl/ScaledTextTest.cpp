// Text in a window smaller than the design is rasterised at the size the window shows it, and
// every text of one font and design size at one size, so that labels side by side match
// whatever their letters.
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::sdl::test {
namespace {

// The default window: 405 x 720 pixels for the 720 x 1280 design.
class ScaledTextTest : public OffscreenTest {
  protected:
    int width() const override { return 405; }
    int height() const override { return 720; }

    // The point size `text` was rasterised at, read back from the text cache; 0 if none. Each
    // probe that misses leaves an entry behind: ask once per text.
    int rasterisedAt(const std::string& text, const std::string& font, int largest) {
        TextCache& texts = target->painter().texts();
        for (int points = largest; points > 0; --points) {
            const std::size_t before = texts.size();
            texts.get(text, font, points, 0);
            if (texts.size() == before) return points;
        }
        return 0;
    }
};

TEST_F(ScaledTextTest, TextsOfOneFontAndSizeShowAtOneSizeWhateverTheirLetters) {
    struct Row {
        const char* font;
        float size;
        std::vector<std::string> texts;
    } rows[] = {
        // The bar under the table: "Menu" alone would fit a point larger.
        {"fonts/DejaVuSans-Bold.ttf", 14, {"Settings", "Daily", "Menu", "Hint", "Undo", "Hide"}},
        // The settings' small lines.
        {"fonts/DejaVuSans.ttf",
         15,
         {"Background music", "Card and button sounds", "The time in the bottom bar",
          "New games can always be won"}},
    };
    // Labels sized by their text in these fonts, as in the window.
    const FontCache::ScopedTextMeasure measure(target->fonts());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.font);
        float x = 60;
        for (const std::string& text : row.texts) {
            Text* label = Text::create(text, row.font, row.size);
            label->setPosition(x, 640);
            tree->addChild(label);
            x += 100;
        }
        draw();
        const int largest = static_cast<int>(row.size);
        std::vector<int> shown;
        for (const std::string& text : row.texts)
            shown.push_back(rasterisedAt(text, row.font, largest));
        EXPECT_GT(shown.front(), 0);
        EXPECT_LT(shown.front(), largest) << "shown smaller than at the design size";
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], shown.front()) << row.texts[i];
        tree->removeAllChildren();
    }
}

// The size picked for a font at one scale is not kept for another (a resized window).
TEST_F(ScaledTextTest, AnotherScalePicksTheSizeAnew) {
    const FontCache::ScopedTextMeasure measure(target->fonts());
    tree->addChild(Text::create("Menu", "fonts/DejaVuSans-Bold.ttf", 14));
    draw();
    EXPECT_LT(rasterisedAt("Menu", "fonts/DejaVuSans-Bold.ttf", 14), 14);
    // The design's own size: shown at its own points. (draw() would set the surface's.)
    target->painter().setOutput({720, 1280}, {720, 1280});
    tree->removeAllChildren();
    tree->addChild(Text::create("Hide", "fonts/DejaVuSans-Bold.ttf", 14));
    target->painter().drawAhead(*tree);
    EXPECT_EQ(rasterisedAt("Hide", "fonts/DejaVuSans-Bold.ttf", 14), 14);
}

// Measured ahead (the title does it for the table while it stands idle), a layout leaves its
// first frame nothing to measure, and holds no pixels until that frame.
TEST_F(ScaledTextTest, MeasuringAheadMakesNothingAndLeavesTheFirstFrameNothingToMeasure) {
    const FontCache::ScopedTextMeasure measure(target->fonts());
    Sprite* picture = Sprite::create("res/red.png");
    picture->setPosition(360, 900);
    tree->addChild(picture);
    float y = 600;
    for (const char* text : {"SCORE", "TIME", "MOVES", "Classic"}) {
        Text* label = Text::create(text, "fonts/DejaVuSans-Bold.ttf", 22);
        label->setPosition(200, y -= 60);
        tree->addChild(label);
    }
    target->painter().setOutput({405, 720}, {720, 1280});
    target->painter().drawAhead(*tree, Ahead::Measures);
    EXPECT_EQ(target->textures().size(), 0u);
    EXPECT_EQ(target->painter().texts().size(), 0u);
    const std::size_t measured = target->fonts().measuresTaken();
    draw();
    EXPECT_EQ(target->fonts().measuresTaken(), measured);
    EXPECT_EQ(target->painter().texts().size(), 4u);
    EXPECT_EQ(target->textures().size(), 1u);
}

}  // namespace
}  // namespace engine::sdl::test
