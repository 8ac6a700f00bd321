// The honest word on the table when its game can no longer be won, or only after undoing: a
// strip at the top with New Game and, once a step was made, Undo. It lies under any dialog,
// takes no touches beside its buttons, and goes as soon as the table changes.
#pragma once

namespace engine {
class Node;
}
class LayerMainUI;

class CantWinNotice {
  public:
    static constexpr const char* NODE_NAME = "CantWinNotice";
    static constexpr const char* NEW_GAME_BUTTON = "Button_cant_win_new_game";
    static constexpr const char* UNDO_BUTTON = "Button_cant_win_undo";

    // Puts the strip on the table, instead of one already there. `undos` 0: the game cannot be
    // won however far it is undone, and Undo takes one step back; else it can be won after that
    // many undos, and Undo takes them all back.
    static void show(LayerMainUI* table, int undos);
    static void hide(engine::Node* table);
    static engine::Node* shown(engine::Node* table);
};
