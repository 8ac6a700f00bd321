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

table::FocusMove focusMoveOf(KeyAction action) {
    switch (action) {
        case KeyAction::FocusPrevious:
            return table::FocusMove::Previous;
        case KeyAction::FocusLeft:
            return table::FocusMove::Left;
        case KeyAction::FocusRight:
            return table::FocusMove::Right;
        case KeyAction::FocusUp:
            return table::FocusMove::Up;
        case KeyAction::FocusDown:
            return table::FocusMove::Down;
        default:
            return table::FocusMove::Next;
    }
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
        case KeyAction::Choose:
            if (!focusShown) break;
            keyboardPickOrDrop();
            break;
        case KeyAction::Leave:
            // Cards held by the keyboard go back first; only a table with none asks to quit.
            if (hasKeyboardPick()) {
                putBackKeyboardPick();
            } else {
                VandorSDK::onQuit();
            }
            break;
        default:
            // The first press of a focus key only shows the ring.
            if (focusShown)
                focus = table::moveFocus(game.table(), LIST_XY, focus, focusMoveOf(action));
            break;
    }
    if (action >= KeyAction::FocusNext && action <= KeyAction::Choose) showFocus();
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

void LayerMainUI::showFocus() {
    if (!focusShown) focus = table::firstFocus(game.table());
    focusShown = true;
    focus = table::settleFocus(game.table(), focus);
    focusRing->setPosition(table::focusPosition(game.table(), LIST_XY, focus));
    focusRing->setVisible(true);
}

void LayerMainUI::hideFocus() {
    if (!focusShown) return;
    focusShown = false;
    focusRing->setVisible(false);
    putBackKeyboardPick();
}

void LayerMainUI::putBackKeyboardPick() {
    if (hasKeyboardPick()) showHand(game.letGo(TableGame::LetGo::PutBack));
}

// The first Enter lifts the focused card and those above it; the second puts them on the
// focused pile, or, on their own pile, sends them where a tap would.
void LayerMainUI::keyboardPickOrDrop() {
    if (hasKeyboardPick()) {
        showHand(game.putDown(focus.pile));
        return;
    }
    if (game.phase() != TableGame::Phase::Idle || game.table().isGameOver) return;
    if (focus.pile == table::STOCK) {
        openCardButton->activate();
        return;
    }
    if (game.press(focus.pile, focus.index, TableGame::HandFrom::Keys)) liftPick();
}
