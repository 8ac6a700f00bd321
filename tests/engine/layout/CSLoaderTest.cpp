// The loader: good files become node trees with their widgets, embedded layouts and timelines;
// each bad file gives null and exactly one log line naming the file and the fault.
#include "engine/layout/CSLoader.h"

#include <map>

#include "../ui/UiFixture.h"
#include "engine/core/Sprite.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/NodePath.h"
#include "engine/layout/ProjectNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"

namespace engine::test {
namespace {

class Loader : public UiTest {};

TEST_F(Loader, GoodFileBuildsItsWidgetsWithEmbeddedLayoutAndItsTimeline) {
    write("ui/play.png", pngOfSize(200, 80));
    write(
        "Node_eff.csb",
        R"({"root": {"type": "Node", "size": [50, 60], "children": [{"type": "Sprite", "name": "Sprite_glow"}]},
                              "timeline": {"duration": 10, "tracks": [{"node": "Sprite_glow", "property": "opacity",
                                           "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 255}]}]}})");
    write("Scene6_main.csb", R"({"root": {"type": "Node", "name": "Scene", "children": [
        {"type": "Panel", "name": "Panel_m", "size": [720, 1280], "children": [
          {"type": "Button", "name": "Button_play", "position": [360, 300], "normal": "ui/play.png", "zOrder": 2},
          {"type": "ProjectNode", "name": "ProjectNode_eff", "file": "Node_eff.csb", "position": [5, 6]}]},
        {"type": "ListView", "name": "ListView_list", "size": [300, 100], "children": [{"type": "Button", "name": "Button_0", "size": [300, 40]}]},
        {"type": "TextAtlas", "name": "AtlasLabel_time", "charMap": "ui/digits.png", "itemWidth": 10, "itemHeight": 20, "startChar": "/", "text": "1/2"}]}})");

    Node* root = CSLoader::createNode("Scene6_main.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "Scene");
    auto* button = dynamic_cast<Button*>(findNodeByPath(root, "Panel_m/Button_play"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), Size(200, 80));
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(button->getLocalZOrder(), 2);

    auto* embedded = dynamic_cast<ProjectNode*>(findNodeByPath(root, "Panel_m/ProjectNode_eff"));
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(embedded->getContentSize(), Size(50, 60));
    EXPECT_EQ(embedded->getPosition(), Vec2(5, 6));
    EXPECT_NE(embedded->getChildByName("Sprite_glow"), nullptr);
    ASSERT_NE(embedded->getTimeline(), nullptr);
    embedded->runAction(embedded->getTimeline());
    embedded->getTimeline()->gotoFrameAndPause(10);
    EXPECT_EQ(embedded->getChildByName("Sprite_glow")->getOpacity(), 255);

    auto* list = root->getChildByName<ListView*>("ListView_list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItemByName("Button_0"), list->getItem(0));
    EXPECT_EQ(root->getChildByName<TextAtlas*>("AtlasLabel_time")->getContentSize(), Size(30, 20));
    EXPECT_EQ(findDescendantByName(root, "Sprite_glow"), embedded->getChildByName("Sprite_glow"));
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(Loader, ImagesOfALayoutAreThoseItAndItsEmbeddedLayoutsShowAsBuiltEachOnce) {
    write("Node_eff.csb", R"({"root": {"type": "Node", "children": [
        {"type": "Sprite", "image": "ui/glow.png"}, {"type": "Sprite", "image": "ui/bg.png"}]}})");
    write(
        "Node_win.csb",
        R"({"root": {"type": "Node", "children": [{"type": "Sprite", "image": "ui/rays.png"}]}})");
    write("Scene.csb", R"({"root": {"type": "Node", "children": [
        {"type": "Sprite", "name": "Sprite_bg", "image": "ui/bg.png"},
        {"type": "Button", "normal": "ui/play.png", "pressed": "ui/play_down.png", "disabled": "ui/play_off.png"},
        {"type": "Button", "normal": "ui/undo.png", "disabled": "ui/undo_off.png", "bright": false},
        {"type": "Panel", "children": [{"type": "ProjectNode", "file": "Node_eff.csb"}]},
        {"type": "ProjectNode", "file": "Node_win.csb", "visible": false},
        {"type": "Node", "visible": false, "children": [{"type": "Sprite", "image": "ui/hidden.png"}]},
        {"type": "TextAtlas", "charMap": "ui/digits.png", "itemWidth": 10, "itemHeight": 20, "text": "1"},
        {"type": "Text", "text": "no picture"}]}})");

    EXPECT_EQ(CSLoader::imagesOf("Scene.csb"),
              (std::vector<std::string>{"ui/bg.png", "ui/play.png", "ui/undo_off.png",
                                        "ui/glow.png", "ui/digits.png"}));
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(Loader, EachTimelineLoadIsANewInstance) {
    write("a.csb", R"({"root": {"type": "Node"}, "timeline": {"duration": 5}})");
    ActionTimeline* first = CSLoader::createTimeline("a.csb");
    ActionTimeline* second = CSLoader::createTimeline("a.csb");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    first->gotoFrameAndPause(4);
    EXPECT_EQ(second->getCurrentFrame(), 0);
}

// A layout is parsed once while its file reads the same; a file written anew is read anew,
// and one gone bad is refused, never answered from what it read before.
TEST_F(Loader, ARewrittenFileBuildsWhatItNowSays) {
    write("again.csb", R"({"root": {"type": "Node", "name": "First"}})");
    Node* first = CSLoader::createNode("again.csb");
    Node* twin = CSLoader::createNode("again.csb");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(twin, nullptr);
    EXPECT_NE(first, twin);
    first->setName("Renamed");
    EXPECT_EQ(twin->getName(), "First");
    write("again.csb", R"({"root": {"type": "Node", "name": "Second"}})");
    Node* second = CSLoader::createNode("again.csb");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getName(), "Second");
    write("again.csb", R"({"root": )");
    EXPECT_EQ(CSLoader::createNode("again.csb"), nullptr);
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(Loader, FileWithoutTimelineGivesAnEmptyOneAndSaysSo) {
    write("plain.csb", R"({"root": {"type": "Node"}})");
    ActionTimeline* timeline = CSLoader::createTimeline("plain.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getDuration(), 0);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("\"plain.csb\": has no timeline"), std::string::npos);
}

struct BadLoad {
    const char* name;
    std::map<std::string, std::string> files;
    const char* load;
    const char* message;
};

// Shown by name in the test list ("ctest -N"), not as bytes.
void PrintTo(const BadLoad& c, std::ostream* os) {
    *os << c.name;
}

// Level i embeds level i + 1 twice: 2^levels nodes from a handful of small files.
std::map<std::string, std::string> doublingFiles(int levels) {
    std::map<std::string, std::string> files;
    for (int i = 0; i < levels; ++i) {
        const std::string next = "L" + std::to_string(i + 1) + ".csb";
        files["L" + std::to_string(i) + ".csb"] =
            R"({"root": {"type": "Node", "children": [{"type": "ProjectNode", "file": ")" + next +
            R"("}, {"type": "ProjectNode", "file": ")" + next + R"("}]}})";
    }
    files["L" + std::to_string(levels) + ".csb"] =
        R"({"root": {"type": "Node", "children": [{"type": "Node"}]}})";
    return files;
}

std::map<std::string, std::string> chainFiles(int length) {
    std::map<std::string, std::string> files;
    for (int i = 0; i < length; ++i)
        files["C" + std::to_string(i) + ".csb"] =
            R"({"root": {"type": "Node", "children": [{"type": "ProjectNode", "file": "C)" +
            std::to_string(i + 1) + R"(.csb"}]}})";
    files["C" + std::to_string(length) + ".csb"] = R"({"root": {"type": "Node"}})";
    return files;
}

class LoaderRefuses : public UiTest, public testing::WithParamInterface<BadLoad> {};

TEST_P(LoaderRefuses, NodesAndImagesWithOneLineNamingFileAndFault) {
    const BadLoad& c = GetParam();
    for (const auto& [name, text] : c.files) write(name, text);
    EXPECT_EQ(CSLoader::createNode(c.load), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.message), std::string::npos) << logged[0];
    PoolManager::getInstance().drain();

    logged.clear();
    EXPECT_TRUE(CSLoader::imagesOf(c.load).empty());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.message), std::string::npos) << logged[0];
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, LoaderRefuses,
    testing::Values(
        BadLoad{"MissingFile",
                {},
                "Scene_none.csb",
                "layout \"Scene_none.csb\": not found in the search paths"},
        BadLoad{
            "ClimbsOutOfTheSearchPaths", {}, "../secret.csb", "layout \"../secret.csb\": refused"},
        BadLoad{"AbsoluteName", {}, "/etc/passwd", "layout \"/etc/passwd\": refused"},
        BadLoad{"BadJson",
                {{"bad.csb", "{\"root\": "}},
                "bad.csb",
                "layout \"bad.csb\": not valid JSON"},
        BadLoad{"UnknownNodeType",
                {{"t.csb",
                  R"({"root": {"type": "Node", "children": [{"type": "Gizmo", "name": "g"}]}})"}},
                "t.csb",
                "layout \"t.csb\": node \"root/g\" has unknown type \"Gizmo\""},
        BadLoad{"WrongPropertyType",
                {{"p.csb", R"({"root": {"type": "Sprite", "name": "s", "visible": "yes"}})"}},
                "p.csb",
                "layout \"p.csb\": node \"s\" property \"visible\" must be true or false"},
        BadLoad{
            "EmbedsItself",
            {{"self.csb",
              R"({"root": {"type": "Node", "children": [{"type": "ProjectNode", "file": "self.csb"}]}})"}},
            "self.csb",
            "layout \"self.csb\": embeds \"self.csb\", which embeds it back"},
        BadLoad{
            "EmbedsItselfThroughAnother",
            {{"a.csb",
              R"({"root": {"type": "Node", "children": [{"type": "ProjectNode", "file": "b.csb"}]}})"},
             {"b.csb",
              R"({"root": {"type": "Node", "children": [{"type": "ProjectNode", "file": "a.csb"}]}})"}},
            "a.csb",
            "layout \"b.csb\": embeds \"a.csb\", which embeds it back"},
        BadLoad{
            "EmbeddedFileMissing",
            {{"a.csb",
              R"({"root": {"type": "Node", "children": [{"type": "ProjectNode", "file": "gone.csb"}]}})"}},
            "a.csb",
            "layout \"gone.csb\": not found in the search paths (embedded by \"a.csb\")"},
        BadLoad{
            "EmbeddedFileBroken",
            {{"a.csb",
              R"({"root": {"type": "Node", "children": [{"type": "ProjectNode", "file": "b.csb"}]}})"},
             {"b.csb", R"({"root": {"type": "Node", "opacity": -1}})"}},
            "a.csb",
            "layout \"b.csb\": node \"root\" property \"opacity\""},
        BadLoad{"EmbeddingDoublesPastTheNodeLimit", doublingFiles(14), "L0.csb",
                "nodes with the layouts it embeds"},
        BadLoad{"EmbeddingChainTooDeep", chainFiles(CSLoader::kMaxEmbedDepth + 2), "C0.csb",
                "deeper than 16 files"}),
    [](const testing::TestParamInfo<BadLoad>& info) { return std::string(info.param.name); });

TEST_F(Loader, TimelineOfAMissingFileIsNullWithOneLine) {
    EXPECT_EQ(CSLoader::createTimeline("nothing.csb"), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("\"nothing.csb\": not found"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
