// The stock button: draw one or three, turn the waste back over, the pass counters' images;
// and the fan of the waste's top three cards.
#include "engine/action/IntervalActions.h"
#include "scene/LayerMainUI.h"
#include "shell/MusicHelper.h"
#include "table/TableRules.h"

namespace {

constexpr const char* SOUND_OPEN_CARD = "music/tip_open_card.mp3";

}  // namespace

void LayerMainUI::menuOpenCardCallback(engine::Ref*, engine::Widget::TouchEventType type) {
    if (type == engine::Widget::TouchEventType::BEGAN) {
        MusicHelper::shared()->playEffect(SOUND_OPEN_CARD);
    } else if (type == engine::Widget::TouchEventType::ENDED) {
        applyStep(table::Step::stock());
    }
}

void LayerMainUI::moveLast3Card() {
    for (const table::Motion& m : table::wasteFan(game.table())) showMotion(m);
}

void LayerMainUI::updateOpenCardBt() {
    if (!openCardButton) return;
    const char* image = table::stockButtonImage(game.table(), TableGame::playRules());
    openCardButton->loadTextures(image, image);
}
