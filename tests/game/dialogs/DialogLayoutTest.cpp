// Where the dialogs' buttons stand on their panels: each row of buttons along a panel's foot
// keeps clear of the panel's gold rim, so no button touches or overlaps an edge.
#include <functional>

#include "DialogFixture.h"
#include "dialogs/LayerCantMove.h"
#include "dialogs/LayerHelpTeach.h"
#include "dialogs/LayerStatisic.h"
#include "dialogs/LayerSubmit.h"
#include "dialogs/LayerWinEngine.h"

namespace {

// The panel art's shadow (14 px) and gold rim (6 px) round its cream body.
constexpr float PANEL_EDGE = 20;
// The least cream a button keeps between itself and the rim.
constexpr float CLEARANCE = 12;

struct RowCase {
    const char* name;
    std::function<LayerBase*()> create;
    std::vector<const char*> row;
};

using DialogLayoutTest = DialogFixture;

TEST_F(DialogLayoutTest, TheButtonsAlongEachPanelsFootKeepClearOfItsRim) {
    const RowCase cases[] = {
        {"no moves", [] { return LayerCantMove::create(); }, {"Button_0", "Button_1"}},
        {"name entry", [] { return LayerSubmit::create(); }, {"Button_0", "Button_1"}},
        {"win", [] { return LayerWinEngine::create(); }, {"Button_1", "Button_2"}},
        {"tutorial", [] { return LayerHelpTeach::create(); }, {"Button_1", "Button_0", "Button_2"}},
        {"statistics", [] { return LayerStatisic::create(); }, {"Button_0", "Button_4"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayerBase* dialog = c.create();
        ASSERT_NE(dialog, nullptr);
        table->addChild(dialog, DIALOG_Z);
        seconds(OPENED);
        engine::Node* panel = find(dialog, "Panel_bg");
        ASSERT_NE(panel, nullptr);
        const engine::Rect p = panel->getBoundingBox();
        const float left = p.getMinX() + PANEL_EDGE, right = p.getMaxX() - PANEL_EDGE;
        const float bottom = p.getMinY() + PANEL_EDGE;
        for (const char* name : c.row) {
            SCOPED_TRACE(name);
            engine::Button* b = button(dialog, name);
            ASSERT_NE(b, nullptr);
            const engine::Rect box = b->getBoundingBox();
            EXPECT_GE(box.getMinX() - left, CLEARANCE);
            EXPECT_GE(right - box.getMaxX(), CLEARANCE);
            EXPECT_GE(box.getMinY() - bottom, CLEARANCE);
        }
        dialog->removeFromParent();
        frames(1);
    }
}

}  // namespace
