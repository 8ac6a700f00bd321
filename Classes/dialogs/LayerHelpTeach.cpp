// The tutorial: buttons 0 close, 1 previous, 2 next; the pages' animations loop in the
// layout's own timeline. Nothing is saved here: the table set and saved the flag before.
#include "dialogs/LayerHelpTeach.h"

#include <string>

#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"

namespace {

constexpr const char* LAYOUT = "Scene6_help.csb";
constexpr int PAGE_COUNT = 6;

}  // namespace

bool LayerHelpTeach::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, LAYOUT, DialogParts::DIM, DialogParts::Effect::Grows,
                                 DialogParts::Timeline::Loops);
    if (!rootNode) return false;
    buttons = DialogParts::bindButtons(rootNode, {{"Button_0", [this] { removeFromParent(); }},
                                                  {"Button_1", [this] { turnPage(-1); }},
                                                  {"Button_2", [this] { turnPage(1); }}});
    if (buttons.empty()) return false;
    engine::Node* panel = rootNode->getChildByName("Panel_ani");
    if (!panel) return false;
    for (int n = 1; n <= PAGE_COUNT; ++n) {
        engine::Node* page = panel->getChildByName("Node_" + std::to_string(n));
        if (!page) return false;
        pageNodes.emplace_back(page);
    }
    pager = Pager(PAGE_COUNT, buttons[1].get(), buttons[2].get());
    updataBtShow();
    // Enter turns to the next page, and on the last one closes; the arrows turn the pages.
    return DialogKeys::attach(this, {DialogKeys::pressing(buttons[0].get()),
                                     {buttons[2].get(), buttons[0].get()},
                                     buttons[1].get(),
                                     buttons[2].get()}) != nullptr;
}

void LayerHelpTeach::turnPage(int delta) {
    pager.turn(delta);
    updataBtShow();
}

void LayerHelpTeach::updataBtShow() {
    pager.showButtons();
    for (size_t i = 0; i < pageNodes.size(); ++i)
        pageNodes[i]->setVisible(static_cast<int>(i) == pager.page());
}
