// The name entry: submit stores the name and enters the score, close leaves everything as it
// was. The name is only ever text: it is copied and drawn, never used as a format.
#include "dialogs/LayerSubmit.h"

#include "daily/LayerDailyTop.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"

namespace {

constexpr const char* LAYOUT = "Scene6_submit.csb";

}  // namespace

bool LayerSubmit::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, LAYOUT, DialogParts::DIM_WIDE, DialogParts::Effect::Grows,
                                 DialogParts::Timeline::Loops);
    if (!rootNode) return false;
    buttons = DialogParts::bindButtons(
        rootNode, {{"Button_0", [this] { uiExitAction(); }}, {"Button_1", [this] { submit(); }}});
    nameField = rootNode->getChildByName<engine::TextField*>("TextField_name");
    if (buttons.empty() || !nameField) return false;
    // Esc leaves the records as they were; Enter enters the typed name.
    if (!DialogKeys::attach(this, {DialogKeys::pressing(buttons[0].get()), {buttons[1].get()}}))
        return false;
    // A limit of 0 (none) or a longer one in the layout would let a name grow without end.
    const int limit = nameField->getMaxLength();
    if (limit <= 0 || limit > kMaxNameLength) nameField->setMaxLength(kMaxNameLength);
    return true;
}

void LayerSubmit::submit() {
    LayerDailyTop::roleName = nameField->getString();
    LayerDailyTop::commitScore(uiData::curScore, LayerDailyTop::roleName);
    uiRms::writeRMS();
    uiExitAction();
}

void LayerSubmit::uiExitAction() {
    removeFromParent();
}
