// The base of every scene layer and dialog: it claims and swallows every touch that reaches
// it, so nothing below an open dialog can be played, holds the layout root, and keeps the
// layouts drawn for an upright screen fitted to the screen as it turns.
#pragma once

#include <vector>

#include "engine/core/Layer.h"
#include "engine/event/EventDispatcher.h"
#include "engine/ui/Widget.h"

class LayerBase : public engine::Layer {
  public:
    ENGINE_CREATE_FUNC(LayerBase)
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    virtual void menuCloseCallback(engine::Ref* sender, engine::Widget::TouchEventType type);
    virtual void menuItemsCallback(engine::Ref* sender, engine::Widget::TouchEventType type);

    // Adds `page`, a layout drawn for the upright screen, in the middle of the screen and scaled
    // as a whole to fit it: unchanged on an upright screen, at 720 / 1280 of its size on a
    // landscape one. Its child `backdrop`, when named, grows to cover the whole screen instead.
    // The page stays fitted when the screen turns.
    void addPage(engine::Node* page, const char* backdrop = nullptr);
    void onDesignSizeChanged(engine::Size from, engine::Size to) override;

  protected:
    engine::Node* rootNode = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

  private:
    struct Page {
        engine::Node* node;  // a child of the layer for the layer's life
        const char* backdrop;
    };
    void fitPage(const Page& page);
    std::vector<Page> pages;
};
