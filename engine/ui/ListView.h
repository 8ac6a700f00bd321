// A vertical list: its children are the items, stacked from the top in the order they were
// added and centred across; a drag scrolls them within the list's clipped box.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ScrollingWidget.h"

namespace engine {

class ListView : public ScrollingWidget {
  public:
    ENGINE_CREATE_FUNC(ListView)

    void pushBackCustomItem(Node* item);
    void removeItem(size_t index);
    void removeAllItems();
    const std::vector<Node*>& getItems() const { return getChildren(); }
    Node* getItem(size_t index) const;
    // Items are found by name among the items (getChildByName finds them too).
    Node* getItemByName(const std::string& name) const { return getChildByName(name); }

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }

    // 0 shows the first item at the top; grows as the list scrolls up.
    float getScrollOffset() const { return offset_; }
    float getMaxScrollOffset() const;
    // Clamped to 0..getMaxScrollOffset().
    void setScrollOffset(float offset);
    void jumpToTop() { setScrollOffset(0); }
    void jumpToBottom() { setScrollOffset(getMaxScrollOffset()); }

    void setContentSize(const Size& size) override;
    // Places the items again; needed only after an item changed its own size.
    void doLayout();

  protected:
    ListView() = default;
    void dragBy(Vec2 delta) override;

  private:
    float itemsHeight() const;

    float margin_ = 0;
    float offset_ = 0;
};

}  // namespace engine
