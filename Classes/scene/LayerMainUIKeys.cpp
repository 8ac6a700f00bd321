// The keyboard on the table: shortcuts that press the bar's buttons, redo, and card play with a
// focus ring moved by Tab and the arrows, Enter picking cards up and putting them down.
#include "VandorSDK/VandorSDK.h"
#include "dialogs/LayerHowToPlay.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "scene/LayerMainUI.h"
#include "shell/FocusRing.h"
#include "shell/MusicHelper.h"
#include "table/TableRules.h"
#include "tools/uiData.h"

namespace {

constexpr const char* SOUND_CLICK = "sound/click.mp3";
// Above the cards, even raised ones, and under every dialog.
constexpr int RING_Z = LayerMainUI::DIALOG_Z - 1;

// The table's keys among the keyboard's actions, in the same order.
TableGame::Key tableKeyOf(KeyAction action) {
    static_assert(static_cast<int>(KeyAction::Leave) - static_cast<int>(KeyAction::FocusNext) ==
                  static_cast<int>(TableGame::Key::Leave));
    return static_cast<TableGame::Key>(static_cast<int>(action) -
                                       static_cast<int>(KeyAction::FocusNext));
}

}  // namespace

bool LayerMainUI::hasDialogOpen() const {
    for (const auto& child : getChildren()) {
        if (child->getLocalZOrder() >= DIALOG_Z) return true;
    }
    return false;
}

void LayerMainUI::dealNewFromMenu() {
    uiData::C_OnOff[uiData::LIMITED_PASSES] = false;
    newGame();
}

void LayerMainUI::ShowHowToPlay() {
    if (auto* page = LayerHowToPlay::create()) addChild(page, DIALOG_Z);
}

void LayerMainUI::runKeyAction(KeyAction action) {
    // A shortcut may change the piles: cards held by the keyboard go back first, so a later
    // Enter never moves cards that are no longer the ones picked.
    if (action < KeyAction::FocusNext) putBackKeyboardPick();
    switch (action) {
        case KeyAction::Undo:
            downButtons[UNDO_BUTTON]->activate();
            break;
        case KeyAction::Redo:
            // Allowed when undo is: the same click, the same table.
            if (!isUndoEnabled()) break;
            MusicHelper::shared()->playEffect(SOUND_CLICK);
            moveRedo();
            break;
        case KeyAction::NewGame:
            MusicHelper::shared()->playEffect(SOUND_CLICK);
            dealNewFromMenu();
            showDelayAd();
            break;
        case KeyAction::Hint:
            downButtons[HINT_BUTTON]->activate();
            break;
        case KeyAction::Draw:
            openCardButton->activate();
            break;
        case KeyAction::AutoCollect:
            autoCollectButton->activate();
            break;
        case KeyAction::HowToPlay:
            MusicHelper::shared()->playEffect(SOUND_CLICK);
            ShowHowToPlay();
            break;
        default:
            showKey(game.key(tableKeyOf(action)));
            break;
    }
}

void LayerMainUI::showKey(const TableGame::Shown& shown) {
    showHand(shown);
    if (shown.then == TableGame::Then::PressStock) openCardButton->activate();
    if (shown.then == TableGame::Then::AskToQuit) VandorSDK::onQuit();
    showFocus();
}

// The ring round a card, drawn by the table above every card.
void LayerMainUI::addFocusRing() {
    FocusRing* ring = FocusRing::create();
    ring->frame({table::CARD_WIDTH, table::CARD_HEIGHT});
    focusRing = ring;
    focusRing->setVisible(false);
    addChild(focusRing, RING_Z);
    // The mouse hides the ring: a listener above every dialog that notes each touch and lets it
    // pass on.
    auto* watch = engine::EventListenerTouchOneByOne::create();
    watch->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        hideFocus();
        return false;
    };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(watch, focusRing);
}

// The ring on the focused card as the table now stands; none while the mouse plays.
void LayerMainUI::showFocus() {
    game.settleFocus();
    focusRing->setVisible(game.focus().has_value());
    if (game.focus())
        focusRing->setPosition(table::focusPosition(game.table(), LIST_XY, *game.focus()));
}

void LayerMainUI::hideFocus() {
    showHand(game.hideFocus());
    focusRing->setVisible(false);
}

void LayerMainUI::putBackKeyboardPick() {
    if (hasKeyboardPick()) showHand(game.letGo(TableGame::LetGo::PutBack));
}
