// The key table.
#include "shell/KeyBindings.h"

#include "engine/event/KeyCodes.h"

namespace {

using namespace engine::key;

struct Binding {
    KeyScreen screen;
    int keyCode;
    KeyAction action;
};

constexpr KeyScreen TITLE = KeyScreen::Title;
constexpr KeyScreen TABLE = KeyScreen::Table;
constexpr KeyScreen DIALOG = KeyScreen::Dialog;

constexpr Binding kBindings[] = {
    {TITLE, Enter, KeyAction::Choose},
    {TITLE, Space, KeyAction::Choose},
    {TITLE, Escape, KeyAction::Leave},

    {TABLE, Z | Ctrl, KeyAction::Undo},
    {TABLE, Z | Ctrl | Shift, KeyAction::Redo},
    {TABLE, Y | Ctrl, KeyAction::Redo},
    {TABLE, N | Ctrl, KeyAction::NewGame},
    {TABLE, H, KeyAction::Hint},
    {TABLE, Space, KeyAction::Draw},
    {TABLE, D, KeyAction::Draw},
    {TABLE, A, KeyAction::AutoCollect},
    {TABLE, F1, KeyAction::HowToPlay},
    {TABLE, Tab, KeyAction::FocusNext},
    {TABLE, Tab | Shift, KeyAction::FocusPrevious},
    {TABLE, Left, KeyAction::FocusLeft},
    {TABLE, Right, KeyAction::FocusRight},
    {TABLE, Up, KeyAction::FocusUp},
    {TABLE, Down, KeyAction::FocusDown},
    {TABLE, Enter, KeyAction::Choose},
    {TABLE, Escape, KeyAction::Leave},

    {DIALOG, Enter, KeyAction::Choose},
    {DIALOG, Space, KeyAction::Choose},
    {DIALOG, Tab, KeyAction::FocusNext},
    {DIALOG, Tab | Shift, KeyAction::FocusPrevious},
    {DIALOG, Left, KeyAction::FocusLeft},
    {DIALOG, Right, KeyAction::FocusRight},
    {DIALOG, Up, KeyAction::FocusUp},
    {DIALOG, Down, KeyAction::FocusDown},
    {DIALOG, Escape, KeyAction::Leave},
};

}  // namespace

std::optional<KeyAction> keyActionFor(KeyScreen screen, int keyCode) {
    for (const Binding& b : kBindings) {
        if (b.screen == screen && b.keyCode == keyCode) return b.action;
    }
    return std::nullopt;
}

bool isGameKey(int keyCode) {
    for (const Binding& b : kBindings) {
        if (b.keyCode == keyCode) return true;
    }
    return false;
}
