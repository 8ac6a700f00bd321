// Builds the strip: a dim panel with the sentence on the left and its buttons on the right.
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
// The buttons stand at the strip's right end, the last one at the edge.
constexpr float buttonX(int fromRight) {
    return WIDTH - MARGIN - BUTTON_WIDTH / 2 -
           static_cast<float>(fromRight) * (BUTTON_WIDTH + MARGIN);
}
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
    // A deal lost before its first step has nothing to take back: it offers New Game alone.
    const bool canUndo = !table->getTable().moveSteps.empty();
    const int buttons = canUndo ? 2 : 1;
    if (canUndo) {
        strip->addChild(button(UNDO_BUTTON, "btn_notice_undo", engine::tr("Undo"), {35, 38, 47},
                               buttonX(0), [table, undos] {
                                   for (int i = 0; i < (undos == 0 ? 1 : undos); ++i) {
                                       table->moveUndo();
                                   }
                               }));
    }
    strip->addChild(button(NEW_GAME_BUTTON, "btn_notice_new_game", engine::tr("New Game"),
                           {255, 255, 255}, buttonX(buttons - 1), [table] {
                               table->newGame();
                               table->showDelayAd();
                           }));
    // The sentence keeps to the left of the buttons; a long translation shrinks to fit.
    const float textWidth = buttonX(buttons - 1) - BUTTON_WIDTH / 2 - 2 * MARGIN;
    engine::Text* text = engine::Text::create(sentence(undos), "fonts/DejaVuSans.ttf", 22);
    text->setContentSize({textWidth, HEIGHT - MARGIN});
    text->setPosition({MARGIN + textWidth / 2, HEIGHT / 2});
    text->setTextColor({255, 255, 255});
    strip->addChild(text);
    table->addChild(strip, NOTICE_Z);
}

void CantWinNotice::hide(engine::Node* table) {
    if (engine::Node* strip = shown(table)) strip->removeFromParent();
}

engine::Node* CantWinNotice::shown(engine::Node* table) {
    return table->getChildByName(NODE_NAME);
}
