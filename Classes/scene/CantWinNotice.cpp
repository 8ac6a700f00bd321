// Builds the strip: a dim panel with the sentence on the left and the two buttons on the right.
#include "scene/CantWinNotice.h"

#include <cstdio>
#include <functional>
#include <string>

#include "engine/i18n/Translate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/LayerMainUI.h"
#include "scene/NoticeStrip.h"
#include "shell/DialogParts.h"

namespace {

constexpr float WIDTH = NoticeStrip::WIDTH;
constexpr float HEIGHT = NoticeStrip::HEIGHT;
constexpr float MARGIN = 12;
constexpr float BUTTON_WIDTH = 150;  // the notice's buttons, as the art generator draws them
constexpr float UNDO_X = WIDTH - MARGIN - BUTTON_WIDTH / 2;
constexpr float NEW_GAME_X = UNDO_X - BUTTON_WIDTH - MARGIN;
// The sentence keeps to the left of the buttons; a long translation shrinks to fit.
constexpr float TEXT_WIDTH = NEW_GAME_X - BUTTON_WIDTH / 2 - 2 * MARGIN;
// Under the dialogs, over the cards: a dialog opened later covers it until it closes.
constexpr int NOTICE_Z = LayerMainUI::DIALOG_Z - 1;

std::string sentence(int undos) {
    if (undos == 0) return engine::tr("This game can no longer be won");
    // TRANSLATORS: %d is the number of moves the Undo button beside it takes back.
    const std::string text = engine::trn("This game can still be won after undoing %d move",
                                         "This game can still be won after undoing %d moves",
                                         static_cast<unsigned long>(undos));
    char filled[256];
    std::snprintf(filled, sizeof filled, text.c_str(), undos);
    return filled;
}

engine::Button* button(const char* name, const char* image, const std::string& title,
                       engine::Color3B titleColor, float x, std::function<void()> release) {
    const std::string stem = std::string("res/ui/") + image;
    engine::Button* b =
        engine::Button::create(stem + ".png", stem + "_pressed.png", stem + "_disabled.png");
    b->setName(name);
    b->setTitleText(title);
    b->setTitleFontName("fonts/DejaVuSans-Bold.ttf");
    b->setTitleFontSize(22);
    b->setTitleColor(titleColor);
    b->setPosition({x, HEIGHT / 2});
    b->addTouchEventListener(DialogParts::onRelease(std::move(release)));
    return b;
}

}  // namespace

void CantWinNotice::show(LayerMainUI* table, int undos) {
    hide(table);
    engine::Layout* strip = NoticeStrip::create(NODE_NAME, table);
    engine::Text* text = engine::Text::create(sentence(undos), "fonts/DejaVuSans.ttf", 22);
    text->setContentSize({TEXT_WIDTH, HEIGHT - MARGIN});
    text->setPosition({MARGIN + TEXT_WIDTH / 2, HEIGHT / 2});
    text->setTextColor({255, 255, 255});
    strip->addChild(text);
    strip->addChild(button(NEW_GAME_BUTTON, "btn_notice_new_game", engine::tr("New Game"),
                           {255, 255, 255}, NEW_GAME_X, [table] {
                               table->newGame();
                               table->showDelayAd();
                           }));
    engine::Button* undo = button(UNDO_BUTTON, "btn_notice_undo", engine::tr("Undo"), {35, 38, 47},
                                  UNDO_X, [table, undos] {
                                      for (int i = 0; i < (undos == 0 ? 1 : undos); ++i) {
                                          table->moveUndo();
                                      }
                                  });
    // A deal lost before its first step has nothing to take back.
    const bool canUndo = !table->getTable().moveSteps.empty();
    undo->setEnabled(canUndo);
    undo->setBright(canUndo);
    strip->addChild(undo);
    table->addChild(strip, NOTICE_Z);
}

void CantWinNotice::hide(engine::Node* table) {
    if (engine::Node* strip = shown(table)) strip->removeFromParent();
}

engine::Node* CantWinNotice::shown(engine::Node* table) {
    return table->getChildByName(NODE_NAME);
}
