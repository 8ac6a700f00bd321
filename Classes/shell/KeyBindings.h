// The keyboard of every screen in one table: which key (with its Ctrl and Shift) does what on
// the title, on the table and in a dialog. The phone's back key is not in it: each screen
// keeps the phone's own meaning for it.
#pragma once

#include <optional>

enum class KeyScreen { Title, Table, Dialog };

enum class KeyAction {
    Undo,         // Ctrl+Z: the bar's undo button
    Redo,         // Ctrl+Shift+Z, Ctrl+Y: the latest undone step again
    NewGame,      // Ctrl+N: the pause menu's New game
    Hint,         // H: the bar's hint button
    Draw,         // Space, D: the stock
    AutoCollect,  // A: the auto-collect button, while it shows
    HowToPlay,    // F1: the rules page
    FocusNext,    // Tab: the focus ring to the next pile or button
    FocusPrevious,
    FocusLeft,
    FocusRight,
    FocusUp,
    FocusDown,
    // Enter: on the table, pick up the focused cards or put the held ones down; in a dialog,
    // press the focused button; on the title (Space too), Play.
    Choose,
    // Esc: a dialog closes as its close button (or a tap beside it) would; the title and the
    // bare table ask to quit.
    Leave,
};

std::optional<KeyAction> keyActionFor(KeyScreen screen, int keyCode);
// Some screen does something with the key: a host keeps it from its own uses (a browser's).
bool isGameKey(int keyCode);

// Leave acts as its key comes up, as the back key does, every other action as its key goes
// down: the release of the Esc that closed a dialog must not reach the screen below, which
// would ask to quit.
inline bool actsOnRelease(KeyAction action) {
    return action == KeyAction::Leave;
}
