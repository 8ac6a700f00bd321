// Builds the notice strip at the top of the table: a dim panel with two lines of text.
#include "scene/SaveNotice.h"

#include <string>

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/i18n/Translate.h"
#include "engine/ui/Text.h"
#include "scene/LayerMainUI.h"
#include "scene/NoticeStrip.h"
#include "tools/SaveProblem.h"

namespace {

constexpr const char* FONT = "fonts/DejaVuSans.ttf";
constexpr float WIDTH = NoticeStrip::WIDTH;
constexpr float HEIGHT = NoticeStrip::HEIGHT;

engine::Text* line(const std::string& text, float size, float y) {
    engine::Text* label = engine::Text::create(text, FONT, size);
    // A box of its own, so a longer sentence in another language shrinks to fit the strip.
    label->setContentSize({WIDTH - 24, size * 1.3f});
    label->setPosition({WIDTH / 2, y});
    label->setTextColor({255, 255, 255});
    return label;
}

}  // namespace

void SaveNotice::showIfNeeded(engine::Node* table) {
    const std::string problem = SaveProblem::take();
    if (problem.empty()) return;
    engine::Layout* strip = NoticeStrip::create(NODE_NAME, table);
    strip->addChild(line(engine::tr("Progress cannot be saved:"), 26, HEIGHT * 0.68f));
    strip->addChild(line(problem, 22, HEIGHT * 0.28f));
    // Over a dialog too: the first table ever opens the tutorial at once.
    table->addChild(strip, LayerMainUI::DIALOG_Z + 1);
    strip->runAction(engine::Sequence::create(engine::DelayTime::create(SHOWN_SECONDS),
                                              engine::RemoveSelf::create()));
}
