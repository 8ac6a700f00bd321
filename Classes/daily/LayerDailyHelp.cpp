// The daily help pages: the buttons count pages from their own index.
#include "daily/LayerDailyHelp.h"

#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"

namespace {

constexpr int PAGE_COUNT = 3;

}  // namespace

bool LayerDailyHelp::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, "Scene6_Daily_help.csb", DialogParts::DIM);
    if (!rootNode) return false;
    pageView = rootNode->getChildByName<engine::PageView*>("PageView_bg");
    buttons = DialogParts::bindButtons(rootNode, {{"Button_0", [this] { removeFromParent(); }},
                                                  {"Button_1", [this] { turnPage(-1); }},
                                                  {"Button_2", [this] { turnPage(1); }}});
    if (!pageView || buttons.empty()) return false;
    for (const auto& b : buttons) buttonPositions.push_back(b->getPosition());
    pager = Pager(PAGE_COUNT, buttons[1].get(), buttons[2].get());
    updataBtShow();
    return DialogKeys::attach(this, {DialogKeys::pressing(buttons[0].get()),
                                     {buttons[2].get(), buttons[0].get()},
                                     buttons[1].get(),
                                     buttons[2].get()}) != nullptr;
}

void LayerDailyHelp::turnPage(int delta) {
    pager.turn(delta);
    pageView->scrollToPage(static_cast<size_t>(pager.page()));
    updataBtShow();
}

void LayerDailyHelp::updataBtShow() {
    pager.showButtons();
}
