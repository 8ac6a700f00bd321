// The no-moves dialog: its new game keeps limited-passes play as it was; closing leaves the
// table exactly as it stands.
#include "dialogs/LayerCantMove.h"

#include "scene/LayerMainUI.h"
#include "shell/DialogParts.h"
#include "shell/uiToolsEffects.h"

bool LayerCantMove::init() {
    if (!LayerBase::init()) return false;
    layoutRoot = DialogParts::open(this, "Scene6_CantMove.csb", 4);
    if (!layoutRoot) return false;
    const auto buttons = DialogParts::bindButtons(
        layoutRoot, {{"Button_0", [this] { dealNewGame(); }}, {"Button_1", [this] { close(); }}});
    return !buttons.empty();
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
