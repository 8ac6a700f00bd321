// The no-moves dialog: its new game keeps limited-passes play as it was; closing leaves the
// table exactly as it stands.
#include "dialogs/LayerCantMove.h"

#include "scene/LayerMainUI.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "shell/uiToolsEffects.h"

bool LayerCantMove::init() {
    if (!LayerBase::init()) return false;
    layoutRoot = DialogParts::open(this, "Scene6_CantMove.csb", DialogParts::DIM);
    if (!layoutRoot) return false;
    const auto buttons = DialogParts::bindButtons(
        layoutRoot, {{"Button_0", [this] { dealNewGame(); }}, {"Button_1", [this] { close(); }}});
    if (buttons.empty()) return false;
    // Esc keeps playing; Enter deals the new game.
    return DialogKeys::attach(this, {DialogKeys::pressing(buttons[1].get()), {buttons[0].get()}}) !=
           nullptr;
}

void LayerCantMove::dealNewGame() {
    auto* table = dynamic_cast<LayerMainUI*>(getParent());
    if (!table) return;
    table->newGame();
    table->showDelayAd();
    removeFromParent();
}

void LayerCantMove::close() {
    uiTools::uiExitEffect(this, [this](engine::Node* node) { uiExitActionEnd(node); });
}

void LayerCantMove::uiExitActionEnd(engine::Node*) {
    removeFromParent();
}
