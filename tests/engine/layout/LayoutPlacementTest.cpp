// A built tree laid out as another layout places its nodes: named nodes take the other's
// place, panel size and label alignment, down the tree; what the game set on them stays.
#include "engine/layout/LayoutPlacement.h"

#include "../ui/UiFixture.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

constexpr const char* kUpright = R"({"root": {"type": "Node", "name": "Scene", "children": [
  {"type": "Panel", "name": "Panel_bar", "position": [0, 0], "size": [720, 130], "image": "bar.png",
   "children": [
     {"type": "Text", "name": "Text_caption", "text": "SCORE", "anchor": [1, 0.5], "hAlign": "right",
      "position": [84, 108], "size": [80, 22]},
     {"type": "Node", "name": "Node_icon", "position": [60, 58], "scale": 0.72}]},
  {"type": "Sprite", "name": "Sprite_cloth", "position": [360, 640]}]}})";

constexpr const char* kSideways = R"({"root": {"type": "Node", "name": "Scene", "children": [
  {"type": "Panel", "name": "Panel_bar", "position": [1150, 0], "size": [130, 720], "image": "rail.png",
   "children": [
     {"type": "Text", "name": "Text_caption", "text": "other", "anchor": [0.5, 0.5], "hAlign": "center",
      "position": [65, 704], "size": [80, 22]},
     {"type": "Node", "name": "Node_icon", "position": [65, 508], "scale": 0.5, "rotation": -90},
     {"type": "Node", "name": "Node_only_here", "position": [1, 1]}]},
  {"type": "Sprite", "name": "Sprite_cloth", "position": [640, 360], "rotation": 90}]}})";

class Placement : public UiTest {};

TEST_F(Placement, NamedNodesTakeTheOtherLayoutsPlaceAndKeepWhatTheGameSet) {
    write("bar.png", pngOfSize(4, 4));
    write("rail.png", pngOfSize(4, 4));
    write("Upright.csb", kUpright);
    write("Sideways.csb", kSideways);
    Node* live = CSLoader::createNode("Upright.csb");
    Node* model = CSLoader::createNode("Sideways.csb");
    ASSERT_NE(live, nullptr);
    ASSERT_NE(model, nullptr);
    auto* bar = live->getChildByName<Layout*>("Panel_bar");
    auto* caption = bar->getChildByName<Text*>("Text_caption");
    caption->setString("1234");
    caption->setVisible(false);

    placeLike(*live, *model);
    EXPECT_EQ(bar->getPosition(), Vec2(1150, 0));
    EXPECT_EQ(bar->getContentSize(), Size(130, 720));
    EXPECT_EQ(bar->getBackgroundImage(), "rail.png");
    EXPECT_EQ(caption->getPosition(), Vec2(65, 704));
    EXPECT_EQ(caption->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(caption->getTextHorizontalAlignment(), TextHAlign::Center);
    EXPECT_EQ(caption->getString(), "1234") << "the text the game set stays";
    EXPECT_FALSE(caption->isVisible()) << "so does its visibility";
    Node* icon = bar->getChildByName("Node_icon");
    EXPECT_EQ(icon->getPosition(), Vec2(65, 508));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(icon->getRotation(), -90);
    EXPECT_EQ(bar->getChildByName("Node_only_here"), nullptr) << "nothing is added";
    EXPECT_FLOAT_EQ(live->getChildByName("Sprite_cloth")->getRotation(), 90);

    // And back: the upright places again.
    Node* upright = CSLoader::createNode("Upright.csb");
    placeLike(*live, *upright);
    EXPECT_EQ(bar->getPosition(), Vec2(0, 0));
    EXPECT_EQ(caption->getTextHorizontalAlignment(), TextHAlign::Right);
    EXPECT_FLOAT_EQ(icon->getRotation(), 0);
}

}  // namespace
}  // namespace engine::test
