// Touch claiming and swallowing across stacked layers, listener lifetime, keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/event/EventDispatcher.h"

namespace engine::test {
namespace {

class Events : public EngineTest {
  protected:
    EventDispatcher& dispatcher() { return director()->getEventDispatcher(); }

    // A listener on `node` that logs "<name> <phase>" and claims when told to.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims,
                                       bool swallows) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [=, this](Touch*, Event*) {
            log.push_back(name + " began");
            return claims;
        };
        l->onTouchMoved = [=, this](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [=, this](Touch*, Event*) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [=, this](Touch*, Event*) { log.push_back(name + " cancelled"); };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    void tap(Vec2 p = {10, 10}) {
        dispatcher().dispatchTouchBegan(p);
        dispatcher().dispatchTouchMoved(p + Vec2(1, 1));
        dispatcher().dispatchTouchEnded(p + Vec2(1, 1));
    }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

struct StackCase {
    const char* name;
    bool topClaims, topSwallows, bottomClaims;
    Log expected;
};

TEST_F(Events, TouchGoesTopmostFirstAndOnlyClaimersHearTheRest) {
    const StackCase cases[] = {
        {"top swallows: bottom never hears",
         true,
         true,
         true,
         {"top began", "top moved", "top ended"}},
        {"top claims without swallowing: both claim",
         true,
         false,
         true,
         {"top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"}},
        {"top declines: bottom claims",
         false,
         true,
         true,
         {"top began", "bottom began", "bottom moved", "bottom ended"}},
        {"nobody claims", false, false, false, {"top began", "bottom began"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartScene();
        log.clear();
        Layer* bottom = addLayer(0);
        Layer* top = addLayer(999);
        listen(bottom, "bottom", c.bottomClaims, true);
        listen(top, "top", c.topClaims, c.topSwallows);
        tap();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(Events, DrawingOrderDecidesNotTheOrderOfRegistration) {
    Layer* a = addLayer(0);
    Layer* b = addLayer(0);  // arrives later: drawn above a
    Node* deep = Node::create();
    a->addChild(deep, 5);  // above a itself, still below b
    listen(b, "b", false, false);
    listen(a, "a", false, false);
    listen(deep, "deep", false, false);
    dispatcher().dispatchTouchBegan({1, 1});
    EXPECT_EQ(log, (Log{"b began", "deep began", "a began"}));
}

TEST_F(Events, FixedPrioritiesSitAroundTheSceneGraph) {
    Layer* layer = addLayer();
    listen(layer, "graph", false, false);
    for (auto [name, priority] :
         {std::pair{"late", 5}, std::pair{"early", -5}, std::pair{"earliest", -10}}) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name = std::string(name)](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        dispatcher().addEventListenerWithFixedPriority(l, priority);
    }
    dispatcher().dispatchTouchBegan({1, 1});
    EXPECT_EQ(log, (Log{"earliest", "early", "graph began", "late"}));
}

TEST_F(Events, HiddenOrDetachedNodesGetNoTouches) {
    Layer* hiddenParent = addLayer(1);
    Node* child = Node::create();
    hiddenParent->addChild(child);
    hiddenParent->setVisible(false);
    listen(child, "hidden", true, true);
    Node* detached = Node::create();
    listen(detached, "detached", true, true);
    listen(addLayer(0), "shown", true, true);
    tap();
    EXPECT_EQ(log, (Log{"shown began", "shown moved", "shown ended"}));
}

TEST_F(Events, ListenerStopsWithItsNode) {
    Layer* top = addLayer(1);
    listen(top, "top", true, true);
    listen(addLayer(0), "bottom", true, true);
    top->removeFromParent();
    tap();
    EXPECT_EQ(log, (Log{"bottom began", "bottom moved", "bottom ended"}));
}

TEST_F(Events, ClaimerRemovedMidTouchHearsNothingMoreAndIsNotUsedAfterFree) {
    Layer* top = addLayer(1);
    auto* l = listen(top, "top", true, true);
    l->onTouchMoved = [this, top](Touch*, Event*) {
        log.push_back("top moved, closing");
        top->removeFromParent();
    };
    tap();
    EXPECT_EQ(log, (Log{"top began", "top moved, closing"}));
}

TEST_F(Events, ListenerAddedInsideACallbackHearsTheNextTouchOnly) {
    Layer* layer = addLayer();
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this, layer](Touch*, Event*) {
        log.push_back("first");
        listen(layer, "added", false, false);
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, layer);
    dispatcher().dispatchTouchBegan({1, 1});
    EXPECT_EQ(log, (Log{"first"}));
    dispatcher().dispatchTouchEnded({1, 1});
    log.clear();
    dispatcher().removeEventListener(l);
    dispatcher().dispatchTouchBegan({1, 1});
    EXPECT_EQ(log, (Log{"added began"}));
}

TEST_F(Events, ListenerRemovingItselfInsideBeganIsSafe) {
    Layer* layer = addLayer();
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this, l](Touch*, Event*) {
        dispatcher().removeEventListener(l);
        log.push_back("once");
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, layer);
    tap();
    tap();
    EXPECT_EQ(log, (Log{"once"}));
}

TEST_F(Events, TouchCarriesStartPreviousAndCurrentLocations) {
    auto* l = EventListenerTouchOneByOne::create();
    Vec2 start, previous, now;
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        now = t->getLocation();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, addLayer());
    dispatcher().dispatchTouchBegan({1, 2});
    dispatcher().dispatchTouchMoved({3, 4});
    dispatcher().dispatchTouchMoved({5, 6});
    EXPECT_EQ(start, Vec2(1, 2));
    EXPECT_EQ(previous, Vec2(3, 4));
    EXPECT_EQ(now, Vec2(5, 6));
}

TEST_F(Events, MovesAndEndsWithoutABeganReachNobody) {
    listen(addLayer(), "layer", true, true);
    dispatcher().dispatchTouchMoved({1, 1});
    dispatcher().dispatchTouchEnded({1, 1});
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, KeyReleasedReachesRunningListenersWithItsCode) {
    std::vector<int> codes;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](int code, Event*) { codes.push_back(code); };
    Layer* layer = addLayer();
    dispatcher().addEventListenerWithSceneGraphPriority(keys, layer);
    dispatcher().dispatchKeyPressed(kKeyCodeBack);
    dispatcher().dispatchKeyReleased(kKeyCodeBack);
    EXPECT_EQ(codes, (std::vector<int>{6}));
    layer->removeFromParent();
    dispatcher().dispatchKeyReleased(kKeyCodeBack);
    EXPECT_EQ(codes.size(), 1u);
}

TEST_F(Events, TouchesStillFlowWhileTheDirectorIsPaused) {
    listen(addLayer(), "layer", true, true);
    director()->pause();
    tap();
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
}  // namespace engine::test
