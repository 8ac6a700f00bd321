// The scene root.
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Scene::onDesignSizeChanged(Size from, Size to) {
    setContentSize(to);
    Node::onDesignSizeChanged(from, to);
}

}  // namespace engine
