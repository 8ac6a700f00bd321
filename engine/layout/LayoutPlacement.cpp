// Copies the place of each named node of a model tree onto the live node of the same name.
#include "engine/layout/LayoutPlacement.h"

#include "engine/core/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine {

void placeLike(Node& live, const Node& model) {
    live.setAnchorPoint(model.getAnchorPoint());
    live.setPosition(model.getPosition());
    live.setScale(model.getScaleX(), model.getScaleY());
    live.setRotation(model.getRotation());
    if (auto* panel = dynamic_cast<Layout*>(&live)) {
        panel->setContentSize(model.getContentSize());
        if (auto* shape = dynamic_cast<const Layout*>(&model))
            panel->setBackgroundImage(shape->getBackgroundImage());
    }
    auto* label = dynamic_cast<Text*>(&live);
    auto* shape = dynamic_cast<const Text*>(&model);
    if (label && shape) {
        label->setTextHorizontalAlignment(shape->getTextHorizontalAlignment());
        label->setTextVerticalAlignment(shape->getTextVerticalAlignment());
    }
    for (const Node* child : model.getChildren()) {
        if (child->getName().empty()) continue;
        if (Node* same = live.getChildByName(child->getName())) placeLike(*same, *child);
    }
}

}  // namespace engine
