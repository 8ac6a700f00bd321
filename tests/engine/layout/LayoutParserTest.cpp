// The layout parser: what a good file describes, and the one line each kind of bad file gets.
#include "engine/layout/LayoutParser.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LayoutParser, GoodFileKeepsEveryPropertyOfItsNodes) {
    const auto result = parseLayout(R"({
      "version": 1,
      "root": {"type": "Node", "name": "Scene", "size": [720, 1280], "children": [
        {"type": "Button", "name": "Button_play", "tag": 7, "position": [360, 200], "anchor": [0.5, 0],
         "scale": 2, "rotation": 90, "opacity": 128, "color": [10, 20, 30], "zOrder": -3,
         "normal": "ui/play.png", "pressed": "ui/play_on.png", "enabled": false, "bright": false,
         "text": "Play", "fontSize": 30},
        {"type": "TextAtlas", "name": "AtlasLabel_time", "charMap": "ui/digits.png",
         "itemWidth": 20, "itemHeight": 28, "startChar": "/", "text": "12/31"},
        {"type": "Panel", "name": "Panel_down", "background": [0, 0, 0, 200], "clip": true, "visible": false},
        {"type": "ProjectNode", "name": "ProjectNode_eff", "file": "Node_eff.csb", "scale": [1, -1]}
      ]}})",
                                    "good.csb");
    ASSERT_TRUE(result.layout) << result.error;
    const NodeDesc& root = result.layout->root;
    EXPECT_EQ(root.name, "Scene");
    EXPECT_EQ(root.size, Size(720, 1280));
    ASSERT_EQ(root.children.size(), 4u);

    const NodeDesc& button = root.children[0];
    EXPECT_EQ(button.kind, NodeKind::Button);
    EXPECT_EQ(button.tag, 7);
    EXPECT_EQ(button.position, Vec2(360, 200));
    EXPECT_EQ(button.anchor, Vec2(0.5f, 0));
    EXPECT_EQ(button.scale, Vec2(2, 2));
    EXPECT_EQ(button.rotation, 90);
    EXPECT_EQ(button.opacity, 128);
    EXPECT_EQ(button.color, (Color3B{10, 20, 30}));
    EXPECT_EQ(button.zOrder, -3);
    EXPECT_EQ(button.image, "ui/play.png");
    EXPECT_EQ(button.pressedImage, "ui/play_on.png");
    EXPECT_FALSE(button.enabled);
    EXPECT_FALSE(button.bright);
    EXPECT_EQ(button.text, "Play");

    const NodeDesc& atlas = root.children[1];
    EXPECT_EQ(atlas.font, "ui/digits.png");
    EXPECT_EQ(atlas.startChar, '/');

    const NodeDesc& panel = root.children[2];
    EXPECT_EQ(panel.background, (Color4B{0, 0, 0, 200}));
    EXPECT_TRUE(panel.clip);
    EXPECT_FALSE(panel.visible);

    EXPECT_EQ(root.children[3].file, "Node_eff.csb");
    EXPECT_EQ(root.children[3].scale, Vec2(1, -1));
    EXPECT_FALSE(result.layout->timeline);
}

TEST(LayoutParser, TimelineKeepsTracksAnimationsAndEventsInFrameOrder) {
    const auto result =
        parseLayout(R"({"root": {"type": "Node", "children": [{"type": "Sprite", "name": "a"}]},
      "timeline": {"duration": 30,
        "animations": [{"name": "animation0", "start": 0, "end": 10}, {"name": "animation1", "start": 11, "end": 30}],
        "tracks": [{"node": "a", "property": "scale", "keys": [{"frame": 0, "value": 1}, {"frame": 10, "value": [2, 3], "ease": "sineIn"}]},
                   {"node": "a", "property": "image", "keys": [{"frame": 5, "value": "x.png"}]}],
        "events": [{"frame": 20, "name": "late"}, {"frame": 3, "name": "early", "node": "a"}, {"frame": 20, "name": "late2"}]}})",
                    "t.csb");
    ASSERT_TRUE(result.layout) << result.error;
    const TimelineDesc& t = *result.layout->timeline;
    EXPECT_EQ(t.duration, 30);
    ASSERT_EQ(t.animations.size(), 2u);
    EXPECT_EQ(t.animations[1].start, 11);
    ASSERT_EQ(t.tracks.size(), 2u);
    EXPECT_EQ(std::get<Vec2>(t.tracks[0].keys[0].value), Vec2(1, 1));
    EXPECT_EQ(t.tracks[0].keys[1].ease, Ease::SineIn);
    EXPECT_EQ(t.tracks[1].keys[0].ease, Ease::Step);
    ASSERT_EQ(t.events.size(), 3u);
    EXPECT_EQ(t.events[0].name, "early");
    EXPECT_EQ(t.events[1].name, "late");
    EXPECT_EQ(t.events[2].name, "late2");
}

struct BadCase {
    const char* name;
    const char* text;
    const char* message;  // the part of the line that says what is wrong
};

// Shown by name in the test list ("ctest -N"), not as bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutParserRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(LayoutParserRefuses, WithOneLineNamingFileAndFault) {
    const BadCase& c = GetParam();
    const auto result = parseLayout(c.text, "bad.csb");
    EXPECT_FALSE(result.layout);
    EXPECT_EQ(result.error.rfind("layout \"bad.csb\": ", 0), 0u) << result.error;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
}

#define ROOT(children) R"({"root": {"type": "Node", "name": "S", "children": [)" children "]}}"
#define TIMELINE(body) R"({"root": {"type": "Node"}, "timeline": )" body "}"

INSTANTIATE_TEST_SUITE_P(
    BadFiles, LayoutParserRefuses,
    testing::Values(
        BadCase{"Empty", "", "not valid JSON"},
        BadCase{"NumberBeyondDouble", ROOT(R"({"type": "Node", "rotation": 77E7700})"),
                "not valid JSON"},
        BadCase{"CutShort", R"({"root": {"type": "Node")", "not valid JSON"},
        BadCase{"NotAnObject", "[1, 2]", "must hold a JSON object"},
        BadCase{"NoRoot", R"({"version": 1})", "no \"root\""},
        BadCase{"WrongVersion", R"({"version": 2, "root": {"type": "Node"}})",
                "\"version\" must be 1"},
        BadCase{"TopLevelTypo", R"({"rooot": {}, "root": {"type": "Node"}})",
                "unknown top-level key \"rooot\""},
        BadCase{"NoType", ROOT(R"({"name": "x"})"), "node \"S/x\" has no \"type\""},
        BadCase{"UnknownType", ROOT(R"({"type": "Slider", "name": "s"})"),
                "node \"S/s\" has unknown type \"Slider\""},
        BadCase{"TypeNotString", ROOT(R"({"type": 3})"),
                "node \"S/#0\" property \"type\" must be a string"},
        BadCase{"PositionIsString", ROOT(R"({"type": "Sprite", "name": "a", "position": "1,2"})"),
                "node \"S/a\" property \"position\" must be [x, y]"},
        BadCase{"PositionHasThreeNumbers", ROOT(R"({"type": "Sprite", "position": [1, 2, 3]})"),
                "\"position\" must be [x, y]"},
        BadCase{"HugeNumberCannotOverflowFloat", ROOT(R"({"type": "Sprite", "rotation": 1e300})"),
                "\"rotation\" must be a number"},
        BadCase{"OpacityOutOfRange", ROOT(R"({"type": "Sprite", "opacity": 256})"),
                "\"opacity\" must be an integer 0..255"},
        BadCase{"OpacityFractional", ROOT(R"({"type": "Sprite", "opacity": 0.5})"),
                "\"opacity\" must be an integer 0..255"},
        BadCase{"TagBeyondInt", ROOT(R"({"type": "Node", "tag": 18446744073709551615})"),
                "\"tag\" must be an integer"},
        BadCase{"NegativeSize", ROOT(R"({"type": "Panel", "size": [-1, 5]})"),
                "\"size\" must be [width, height], not negative"},
        BadCase{"NameWithSlash", ROOT(R"({"type": "Node", "name": "a/b"})"),
                "\"name\" must be a string without '/'"},
        BadCase{"PropertyOfAnotherType",
                ROOT(R"({"type": "Sprite", "name": "a", "placeholder": "x"})"),
                "node \"S/a\" has unknown property \"placeholder\" for its type"},
        BadCase{"UnknownOverflow", ROOT(R"({"type": "Text", "overflow": "clip"})"),
                "\"overflow\" must be \"wrap\" or \"shrink\""},
        BadCase{"MisspelledProperty", ROOT(R"({"type": "Node", "postion": [0, 0]})"),
                "unknown property \"postion\""},
        BadCase{"AtlasWithoutCharMap",
                ROOT(R"({"type": "TextAtlas", "itemWidth": 2, "itemHeight": 2})"),
                "needs \"charMap\""},
        BadCase{"AtlasStartCharTooLong", ROOT(R"({"type": "TextAtlas", "startChar": "01"})"),
                "\"startChar\" must be a string of one ASCII character"},
        BadCase{"EmbeddedWithoutFile", ROOT(R"({"type": "ProjectNode", "name": "ProjectNode_a"})"),
                "node \"S/ProjectNode_a\" needs \"file\""},
        BadCase{"EmbeddedWithOwnChildren",
                ROOT(R"({"type": "ProjectNode", "file": "a.csb", "children": [{"type": "Node"}]})"),
                "cannot have children"},
        BadCase{"ChildrenNotArray", ROOT(R"({"type": "Node", "children": {}})"),
                "\"children\" must be an array"},
        BadCase{"ChildNotObject", ROOT("3"), "node \"S/#0\" must be an object"},
        BadCase{"TimelineWithoutDuration", TIMELINE("{}"), "timeline needs \"duration\""},
        BadCase{"TimelineTypo", TIMELINE(R"({"duration": 1, "track": []})"),
                "timeline has unknown key \"track\""},
        BadCase{
            "AnimationPastEnd",
            TIMELINE(R"({"duration": 10, "animations": [{"name": "a", "start": 0, "end": 11}]})"),
            "timeline animations[0] needs \"end\", a frame 0..10"},
        BadCase{
            "AnimationBackwards",
            TIMELINE(R"({"duration": 10, "animations": [{"name": "a", "start": 5, "end": 4}]})"),
            "starts after it ends"},
        BadCase{
            "AnimationNameTwice",
            TIMELINE(
                R"({"duration": 9, "animations": [{"name": "a", "start": 0, "end": 1}, {"name": "a", "start": 0, "end": 1}]})"),
            "timeline animations[1] repeats the name \"a\""},
        BadCase{
            "UnknownTrackProperty",
            TIMELINE(
                R"({"duration": 9, "tracks": [{"property": "skew", "keys": [{"frame": 0, "value": 1}]}]})"),
            "timeline tracks[0] needs \"property\""},
        BadCase{"TrackWithoutKeys",
                TIMELINE(R"({"duration": 9, "tracks": [{"property": "rotation", "keys": []}]})"),
                "needs \"keys\", a non-empty array"},
        BadCase{
            "KeysOutOfOrder",
            TIMELINE(
                R"({"duration": 9, "tracks": [{"property": "rotation", "keys": [{"frame": 5, "value": 1}, {"frame": 5, "value": 2}]}]})"),
            "timeline tracks[0] key 1 must come after the key before it"},
        BadCase{
            "KeyValueOfWrongType",
            TIMELINE(
                R"({"duration": 9, "tracks": [{"property": "visible", "keys": [{"frame": 0, "value": 1}]}]})"),
            "needs \"value\", true or false"},
        BadCase{
            "EasedVisibility",
            TIMELINE(
                R"({"duration": 9, "tracks": [{"property": "visible", "keys": [{"frame": 0, "value": true, "ease": "linear"}]}]})"),
            "cannot ease"},
        BadCase{
            "UnknownEase",
            TIMELINE(
                R"({"duration": 9, "tracks": [{"property": "opacity", "keys": [{"frame": 0, "value": 1, "ease": "wobble"}]}]})"),
            "unknown \"ease\""},
        BadCase{
            "SameTrackTwice",
            TIMELINE(
                R"({"duration": 9, "tracks": [{"node": "a", "property": "opacity", "keys": [{"frame": 0, "value": 1}]},
                                                                  {"node": "a", "property": "opacity", "keys": [{"frame": 0, "value": 1}]}]})"),
            "animates the same property"},
        BadCase{"EventWithoutName", TIMELINE(R"({"duration": 9, "events": [{"frame": 2}]})"),
                "timeline events[0] needs a \"name\""}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(LayoutParser, DeepNestingIsRefusedNotRecursedWithoutBound) {
    std::string text = R"({"root": )";
    for (int i = 0; i < kMaxLayoutDepth + 2; ++i) text += R"({"type": "Node", "children": [)";
    text += R"({"type": "Node"})";
    for (int i = 0; i < kMaxLayoutDepth + 2; ++i) text += "]}";
    text += "}";
    const auto result = parseLayout(text, "deep.csb");
    EXPECT_FALSE(result.layout);
    EXPECT_NE(result.error.find("deeper than"), std::string::npos) << result.error;
}

TEST(LayoutParser, TooManyNodesAreRefused) {
    std::string text = R"({"root": {"type": "Node", "children": [)";
    for (int i = 0; i < kMaxLayoutNodes; ++i)
        text += std::string(i ? "," : "") + R"({"type": "Node"})";
    text += "]}}";
    const auto result = parseLayout(text, "wide.csb");
    EXPECT_FALSE(result.layout);
    EXPECT_NE(result.error.find("past the limit"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace engine
