// The keyboard in a dialog: Esc closes it as its close button (or a tap beside it) would, Enter
// and Space press the focused button, Tab and the arrows move a ring over the buttons it shows.
// A dialog takes every key but the phone's back key, as it takes every touch; the back key
// goes on to the screen below, which keeps the phone's meaning for it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "shell/DialogParts.h"
#include "shell/FocusRing.h"
#include "shell/KeyBindings.h"

class DialogKeys : public engine::Node {
  public:
    struct Setup {
        // What Esc does.
        std::function<void()> close;
        // Until the ring is moved, Enter presses the first of these that shows.
        std::vector<engine::Button*> preferred;
        // A dialog of pages: Left and Right press these instead of moving the ring.
        engine::Button* previousPage = nullptr;
        engine::Button* nextPage = nullptr;
    };

    // Above the dialog's layout and what it lays over it (cells, markers), under the dialogs it
    // opens over itself.
    static constexpr int RING_Z = DialogParts::OVERLAY_Z - 1;

    // Gives `dialog` its keys and its ring.
    static DialogKeys* attach(engine::Node* dialog, Setup setup);
    // What a press of `button` does: for Esc as the dialog's close button.
    static std::function<void()> pressing(engine::Button* button);

    // The button Enter presses now; null when the dialog shows none.
    engine::Button* focused() const;
    bool isRingShown() const { return ring->isVisible(); }
    FocusRing* getRing() const { return ring; }

  protected:
    DialogKeys() = default;

  private:
    bool setUp(engine::Node* owner, Setup s);
    void keyPressed(int keyCode, engine::Event* event);
    void keyReleased(int keyCode, engine::Event* event);
    void moveFocus(KeyAction action);
    // The buttons a touch could press now, in reading order: rows from the top, each from the
    // left. Those of a dialog opened over this one are its own.
    std::vector<engine::Button*> shownButtons() const;
    void showRing();
    void hideRing();
    void placeRing();

    engine::Node* dialog = nullptr;
    Setup setup;
    FocusRing* ring = nullptr;
    // The button the player moved the ring to; it holds while it shows.
    engine::RefPtr<engine::Button> chosen;
};
