// The rules page: no dim and no open effect, since its layout covers the screen itself.
#include "dialogs/LayerHowToPlay.h"

#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"

bool LayerHowToPlay::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, "Layer_howtoplay.csb", DialogParts::NO_DIM,
                                 DialogParts::Effect::None);
    if (!rootNode) return false;
    engine::Button* close =
        DialogParts::bindButton(rootNode, "Button_close", [this] { removeFromParent(); });
    return close && DialogKeys::attach(this, {DialogKeys::pressing(close), {close}}) != nullptr;
}
