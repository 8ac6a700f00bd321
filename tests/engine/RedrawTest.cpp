// What raises the redraw flag and keeps the window loop awake: changes nobody can see must not
// (a node hidden or out of the running scene, a label set to its own text, a timeline looping
// out of sight), while every change that shows must.
#include <functional>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace engine::test {
namespace {

class Redraw : public EngineTest {
  protected:
    struct Case {
        const char* name;
        std::function<void()> change;
        bool redraws;
    };
    static void expectEach(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Director::clearRedraw();
            c.change();
            EXPECT_EQ(Director::needsRedraw(), c.redraws);
        }
    }
};

TEST_F(Redraw, ChangesOutOfSightRaiseNoFlagAndShowingOrHidingDoes) {
    Node* hiddenParent = Node::create();
    scene->addChild(hiddenParent);
    hiddenParent->setVisible(false);
    Node* underHidden = Node::create();
    hiddenParent->addChild(underHidden);
    RefPtr<Node> offScene = Node::create();
    Node* shown = Node::create();
    scene->addChild(shown);
    Node* hiddenChild = Node::create();
    hiddenChild->setVisible(false);
    expectEach({
        {"moving a node under a hidden parent", [&] { underHidden->setPosition(5, 5); }, false},
        {"turning a node out of the running scene", [&] { offScene->setRotation(30); }, false},
        {"hiding a shown node", [&] { shown->setVisible(false); }, true},
        {"colouring the hidden node",
         [&] {
             shown->setColor({1, 2, 3});
         },
         false},
        {"showing it again", [&] { shown->setVisible(true); }, true},
        {"adding a hidden child", [&] { shown->addChild(hiddenChild); }, false},
        {"removing the hidden child", [&] { hiddenChild->removeFromParent(); }, false},
        {"showing the hidden parent", [&] { hiddenParent->setVisible(true); }, true},
        {"moving the node now in sight", [&] { underHidden->setPosition(6, 6); }, true},
    });
}

TEST_F(Redraw, LabelsSetToTheirOwnTextRaiseNoFlag) {
    Text* text = Text::create("12", "", 20);
    TextAtlas* atlas = TextAtlas::create("34", "digits.png", 10, 20, '0');
    scene->addChild(text);
    scene->addChild(atlas);
    expectEach({
        {"text set to the same string", [&] { text->setString("12"); }, false},
        {"text set to a new string", [&] { text->setString("13"); }, true},
        {"atlas set to the same string", [&] { atlas->setString("34"); }, false},
        {"atlas set to a new string", [&] { atlas->setString("35"); }, true},
        {"atlas given a new character map with the same string",
         [&] { atlas->setProperty("35", "other.png", 12, 20, '0'); }, true},
    });
    EXPECT_FLOAT_EQ(atlas->getContentSize().width, 24);
}

}  // namespace
}  // namespace engine::test
