// What every dialog of the table builds the same way: its opening (dim layer, layout, open
// effect), its buttons found by name and bound to their own actions, and the click.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "shell/LayerBase.h"

namespace DialogParts {

// How many windows large the black dim layer under a dialog's layout is (none: no dim layer).
// The dialog grows from 0.3 of its size and the dim layer with it, so 4 windows still cover
// the screen at 1.2; the rate, win, name-entry and top-score dialogs take the wider 6.
constexpr float NO_DIM = 0;
constexpr float DIM = 4;
constexpr float DIM_WIDE = 6;
// Where a dialog puts a dialog it opens over itself, above its own layout.
constexpr int OVERLAY_Z = 10;
// The common open effect grows the dialog from 0.3 to full size with a bounce.
enum class Effect { Grows, None };
enum class Timeline { Still, Loops };

// Opens `dialog` with the layout file `layout` added to it as a page fitted to the screen
// (LayerBase::addPage): over a black dim layer scaled by `dim`, so that it still covers the
// screen while the dialog grows from a third of its size;
// with the layout's own timeline looping from frame 0 when asked; `opened` runs when the open
// effect ends. The layout's root, or null (logged) when the file cannot be loaded, so the
// dialog can refuse to open.
engine::Node* open(LayerBase* dialog, const char* layout, float dim, Effect effect = Effect::Grows,
                   Timeline timeline = Timeline::Still,
                   const std::function<void(engine::Node*)>& opened = nullptr);

// What a button does when a touch ends on it.
using Release = std::function<void()>;

// The whole reading of a button's touches: the click as the touch begins, `release` as it
// ends on the button; moved and cancelled do nothing.
engine::Widget::TouchCallback onRelease(Release release);

struct NamedButton {
    std::string name;
    Release release;
};

// The named children of `root`, in the order given, each bound to its own release. Empty when
// one of them is missing, so the dialog can refuse to open instead of acting on a button that
// is not there.
std::vector<engine::RefPtr<engine::Button>> bindButtons(engine::Node* root,
                                                        const std::vector<NamedButton>& named);

// One named button of `root` bound to `release`, or handing all its touches to `callback`;
// null (logged) when it is missing.
engine::Button* bindButton(engine::Node* root, const std::string& name, Release release);
engine::Button* bindButton(engine::Node* root, const std::string& name,
                           const engine::Widget::TouchCallback& callback);

// "Button_n" for a layout's numbered buttons.
std::string buttonName(int n);

// The children "<prefix><first>" .. "<prefix><first + count - 1>" of `root`, in that order;
// empty when one of them is missing or of another kind.
template <class T>
std::vector<T*> numberedChildren(engine::Node* root, const std::string& prefix, int first,
                                 int count) {
    std::vector<T*> found;
    for (int n = first; n < first + count; ++n) {
        T* child = root->getChildByName<T*>(prefix + std::to_string(n));
        if (!child) return {};
        found.push_back(child);
    }
    return found;
}

// Runs `action` on `dialog` `seconds` after now, unless the dialog has gone by then.
void after(engine::Node* dialog, float seconds, std::function<void()> action);

}  // namespace DialogParts
