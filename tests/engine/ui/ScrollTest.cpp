// List and page views scrolled by drags, through the dispatcher: a drag that starts on an
// item scrolls and cancels the item, a tap still reaches it, clipped items cannot be hit.
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

namespace engine::test {
namespace {

using Type = Widget::TouchEventType;

class Lists : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        list = ListView::create();
        list->setPosition(100, 100);
        list->setContentSize(Size(200, 300));  // screen x 100..300, y 100..400
        list->setItemsMargin(10);
        for (int i = 0; i < 5; ++i) {  // 5 x 100 high + 4 gaps = 540: 240 to scroll
            Button* item = Button::create();
            item->setContentSize(Size(200, 100));
            item->setName("Button_" + std::to_string(i));
            item->addTouchEventListener([this, i](Ref*, Type type) { seen.push_back({i, type}); });
            list->pushBackCustomItem(item);
        }
        addLayer()->addChild(list);
        frames(1);
    }

    ListView* list = nullptr;
    std::vector<std::pair<int, Type>> seen;
};

TEST_F(Lists, ItemsStackFromTheTopAndAreFoundByName) {
    EXPECT_EQ(list->getItemByName("Button_1"), list->getItem(1));
    EXPECT_EQ(list->getItem(0)->getBoundingBox(), Rect(0, 200, 200, 100));
    EXPECT_EQ(list->getItem(1)->getBoundingBox(), Rect(0, 90, 200, 100));
}

TEST_F(Lists, DragScrollsByTheFingersTravelWithinTheEnds) {
    struct Case {
        const char* name;
        float dy;
        float offset;
    } cases[] = {{"Up", 100, 100},
                 {"FurtherUpStopsAtTheEnd", 400, 240},
                 {"DownPastTheTopStopsThere", -500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag({200, 250}, {200, 250 + c.dy});
        EXPECT_FLOAT_EQ(list->getScrollOffset(), c.offset);
    }
}

TEST_F(Lists, DragStartedOnAnItemCancelsItButATapReachesIt) {
    drag({200, 350}, {200, 420});
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 70);
    // The first move stays under the drag threshold, so the item still hears it.
    EXPECT_EQ(seen, (std::vector<std::pair<int, Type>>{
                        {0, Type::BEGAN}, {0, Type::MOVED}, {0, Type::CANCELLED}}));
    seen.clear();
    tap({200, 380});
    EXPECT_EQ(seen, (std::vector<std::pair<int, Type>>{{0, Type::BEGAN}, {0, Type::ENDED}}));
}

TEST_F(Lists, ItemScrolledOutOfTheClipCannotBeTapped) {
    list->jumpToBottom();  // item 0 now sits above the list's top edge
    const Vec2 item0 = list->getItem(0)->convertToWorldSpace({100, 50});
    EXPECT_GT(item0.y, 400);
    tap(item0);
    EXPECT_TRUE(seen.empty());
}

class Pages : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        view = PageView::create();
        view->setContentSize(Size(600, 400));
        for (int i = 0; i < 3; ++i) {
            Widget* page = Widget::create();
            page->setContentSize(Size(600, 400));
            view->addPage(page);
        }
        view->addEventListener(
            [this](Ref*, PageView::EventType) { turns.push_back(view->getCurrentPageIndex()); });
        addLayer()->addChild(view);
        frames(1);
    }
    // Frames enough for any scroll to settle.
    static void settle() { frames(30); }

    PageView* view = nullptr;
    std::vector<size_t> turns;
};

TEST_F(Pages, SwipesTurnPagesOnlyWhenLongEnough) {
    struct Case {
        const char* name;
        float dx;
        size_t page;
    } cases[] = {
        {"ShortSwipeSpringsBack", -80, 0}, {"LeftSwipeTurnsForward", -150, 1},
        {"AgainToTheLast", -300, 2},       {"NoPageBeyondTheLast", -300, 2},
        {"RightSwipeTurnsBack", 200, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag({300, 200}, {300 + c.dx, 200});
        settle();
        EXPECT_EQ(view->getCurrentPageIndex(), c.page);
        EXPECT_FALSE(view->isScrolling());
        EXPECT_FLOAT_EQ(view->getPage(c.page)->getPosition().x, 0);
    }
    EXPECT_EQ(turns, (std::vector<size_t>{1, 2, 1}));
}

TEST_F(Pages, ScrollToPageMovesThereOverTimeAndClampsTheIndex) {
    view->scrollToPage(2);
    EXPECT_EQ(view->getCurrentPageIndex(), 2u);
    frames(3);
    EXPECT_TRUE(view->isScrolling());
    settle();
    EXPECT_FLOAT_EQ(view->getPage(2)->getPosition().x, 0);
    view->scrollToPage(7);
    settle();
    EXPECT_EQ(view->getCurrentPageIndex(), 2u);
    EXPECT_EQ(turns, (std::vector<size_t>{2}));
}

}  // namespace
}  // namespace engine::test
