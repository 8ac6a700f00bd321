// Repainting only what changed: after any change the kept picture must equal a whole new
// drawing of the same tree, an unchanged frame repaints nothing, and a small move repaints a
// small area.
#include <cstring>
#include <functional>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/backend/sdl/DrawList.h"
#include "engine/core/Layer.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::sdl::test {
namespace {

class RetainedDrawTest : public OffscreenTest {
  protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        target->painter().setRetain(Retain::Direct);
        auto* cloth = LayerColor::create({0, 90, 40, 255}, 720, 1280);
        tree->addChild(cloth);
        for (int i = 0; i < 6; ++i) {
            Sprite* s = Sprite::create(i % 2 ? "res/halves.png" : "res/red.png");
            s->setPosition(100 + 90 * i, 400 + 40 * i);
            tree->addChild(s);
            sprites.push_back(s);
        }
        label = Text::create("00:00", "", 30);
        label->setPosition(360, 1200);
        tree->addChild(label);
        draw();
    }
    long long damagedArea() const {
        long long area = 0;
        for (const SDL_Rect& r : target->painter().damage())
            area += static_cast<long long>(r.w) * r.h;
        return area;
    }
    // Whether the kept picture is, byte for byte, what a fresh target draws of the same tree.
    ::testing::AssertionResult matchesAFreshDrawing() {
        auto fresh = OffscreenTarget::create(width(), height());
        fresh->draw(*tree);
        SDL_Surface* a = target->surface();
        SDL_Surface* b = fresh->surface();
        for (int y = 0; y < a->h; ++y) {
            const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
            const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
            if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) != 0)
                return ::testing::AssertionFailure() << "row " << y << " differs";
        }
        return ::testing::AssertionSuccess();
    }

    std::vector<Sprite*> sprites;
    Text* label = nullptr;
};

TEST_F(RetainedDrawTest, KeptPictureEqualsAWholeDrawingAfterEachChange) {
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a card moved", [&] { sprites[0]->setPosition(300, 300); }},
        {"a card moved onto another",
         [&] { sprites[1]->setPosition(sprites[2]->getPosition() + Vec2(20, 10)); }},
        {"the bottom card raised over all", [&] { sprites[2]->setLocalZOrder(5); }},
        {"a card hidden", [&] { sprites[3]->setVisible(false); }},
        {"the hidden card shown", [&] { sprites[3]->setVisible(true); }},
        {"a card half transparent", [&] { sprites[4]->setOpacity(128); }},
        {"a card turned and flipped",
         [&] {
             sprites[5]->setRotation(33);
             sprites[5]->setFlippedX(true);
         }},
        {"a card tinted",
         [&] {
             sprites[0]->setColor({0, 0, 255});
         }},
        {"the clock label ticked", [&] { label->setString("00:01"); }},
        {"a card removed", [&] { sprites[1]->removeFromParent(); }},
        {"a card added",
         [&] {
             Sprite* s = Sprite::create("res/white.png");
             s->setPosition(50, 50);
             tree->addChild(s);
         }},
        {"the cloth recoloured",
         [&] {
             tree->getChildren().front()->setColor({10, 10, 10});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        draw();
        EXPECT_FALSE(target->painter().damage().empty());
        EXPECT_TRUE(matchesAFreshDrawing());
    }
}

TEST_F(RetainedDrawTest, UnchangedFrameRepaintsNothingAndASmallMoveASmallArea) {
    draw();
    EXPECT_TRUE(target->painter().damage().empty());
    sprites[0]->setPosition(sprites[0]->getPosition() + Vec2(4, 0));
    draw();
    // The old and the new place of a 100 x 50 card, with margins: far below the screen.
    EXPECT_GT(damagedArea(), 100 * 50);
    EXPECT_LT(damagedArea(), 130 * 70 * 2);
    EXPECT_TRUE(matchesAFreshDrawing());
}

TEST(DamageRegion, TouchingRectsMergeAndApartOnesStaySeparate) {
    std::vector<SDL_Rect> region;
    addDamage(region, {0, 0, 10, 10});
    addDamage(region, {10, 0, 10, 10});
    ASSERT_EQ(region.size(), 1u);
    EXPECT_EQ(region[0].w, 20);
    addDamage(region, {100, 100, 5, 5});
    EXPECT_EQ(region.size(), 2u);
    // A rect bridging both swallows them into one.
    addDamage(region, {5, 5, 100, 100});
    ASSERT_EQ(region.size(), 1u);
    EXPECT_EQ(region[0].w, 105);
    EXPECT_EQ(region[0].h, 105);
}

}  // namespace
}  // namespace engine::sdl::test
