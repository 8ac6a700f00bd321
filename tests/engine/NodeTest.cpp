// The node tree: drawing order, lookups, transforms and space conversion, opacity, redraw flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Node.h"

namespace engine::test {
namespace {

using Nodes = EngineTest;

std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (const Node* child : parent->getChildren()) out.push_back(child->getName());
    return out;
}

Node* named(const char* name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

TEST_F(Nodes, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), 0);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), -1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "b", "a", "c"}));
    // A changed z-order counts as a new arrival among its equals.
    parent->getChildByName("a")->setLocalZOrder(0);
    parent->getChildByName("b")->setLocalZOrder(1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "a", "c", "b"}));
}

TEST_F(Nodes, LookupsByNameAndTagFindDirectChildrenOnly) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 0, "child");
    child->addChild(Node::create(), 0, 42);
    EXPECT_EQ(parent->getChildByName("child"), child);
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
    EXPECT_NE(child->getChildByTag(42), nullptr);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(parent->getChildByName<Node*>("child"), child);
}

TEST_F(Nodes, AddingANodeThatHasAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
#ifdef NDEBUG
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
#else
    EXPECT_DEATH(b->addChild(child), "already has a parent");
#endif
}

struct SpaceCase {
    const char* name;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Vec2 local, world;
};

TEST_F(Nodes, NodeToWorldMapsPointsAndBackAgain) {
    const SpaceCase cases[] = {
        {"plain offset", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {5, 5}, {15, 25}},
        {"anchor at centre", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, {20, 10}, {100, 100}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, {0, 0}, {60, 70}},
        {"turned 90 clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
        {"mirrored", {50, 0}, {0, 0}, {10, 10}, -1, 1, 0, {10, 0}, {40, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        parent->setPosition(1000, 2000);
        Node* n = Node::create();
        parent->addChild(n);
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        const Vec2 world = n->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x + 1000, 1e-3);
        EXPECT_NEAR(world.y, c.world.y + 2000, 1e-3);
        const Vec2 back = n->convertToNodeSpace(world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
    }
}

TEST_F(Nodes, BoundingBoxIsInTheParentSpaceAroundTheAnchor) {
    Node* n = Node::create();
    n->setContentSize({98, 137});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(358, 900);
    EXPECT_EQ(n->getBoundingBox(), Rect(309, 831.5f, 98, 137));
    n->setScale(2);
    EXPECT_EQ(n->getBoundingBox(), Rect(260, 763, 196, 274));
}

TEST_F(Nodes, LayersArePlacedByTheirCornerButScaleAboutTheirCentre) {
    Layer* layer = addLayer();
    EXPECT_EQ(layer->getContentSize(), Size(720, 1280));
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(0, 0));
    layer->setScale(0.5f);
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(180, 320));
    EXPECT_EQ(layer->convertToWorldSpace({360, 640}), Vec2(360, 640));
}

TEST_F(Nodes, DisplayedOpacityIsTheProductOfTheAncestors) {
    Node* outer = Node::create();
    Node* inner = Node::create();
    outer->addChild(inner);
    outer->setOpacity(200);
    inner->setOpacity(51);
    EXPECT_EQ(inner->getOpacity(), 51);
    EXPECT_EQ(inner->getDisplayedOpacity(), 40);
    outer->setOpacity(0);
    EXPECT_EQ(inner->getDisplayedOpacity(), 0);
}

TEST_F(Nodes, RunningStateFollowsTheSceneAndOverridesAreCalled) {
    struct Watch : Node {
        ENGINE_CREATE_FUNC(Watch)
        void onEnter() override {
            Node::onEnter();
            ++enters;
        }
        void onExit() override {
            Node::onExit();
            ++exits;
        }
        int enters = 0, exits = 0;
    };
    Node* holder = Node::create();
    auto* w = Watch::create();
    holder->addChild(w);
    EXPECT_FALSE(w->isRunning());
    scene->addChild(holder);
    EXPECT_TRUE(w->isRunning());
    w->retain();
    holder->removeFromParent();
    EXPECT_FALSE(w->isRunning());
    EXPECT_EQ(w->enters, 1);
    EXPECT_EQ(w->exits, 1);
    w->release();
}

TEST_F(Nodes, VisibleChangesRaiseTheRedrawFlagAndRepeatsOfTheSameValueDoNot) {
    Node* n = Node::create();
    scene->addChild(n);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"position", [n] { n->setPosition(1, 1); }},
        {"scale", [n] { n->setScale(2); }},
        {"rotation", [n] { n->setRotation(10); }},
        {"opacity", [n] { n->setOpacity(9); }},
        {"colour",
         [n] {
             n->setColor({1, 2, 3});
         }},
        {"child added", [n] { n->addChild(Node::create()); }},
        {"children removed", [n] { n->removeAllChildren(); }},
        {"visibility", [n] { n->setVisible(false); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Director::clearRedraw();
        change();
        EXPECT_TRUE(Director::needsRedraw());
    }
    Director::clearRedraw();
    n->setPosition(1, 1);
    n->setScale(2);
    EXPECT_FALSE(Director::needsRedraw());
}

}  // namespace
}  // namespace engine::test
