// The dim strip the table's notices are written on, where the table's layout puts it
// ("Node_notice"): above the cards and the foundations' row of an upright table, where no
// control lies, and along the foot of a landscape one.
#pragma once

#include "engine/ui/Layout.h"

class NoticeStrip {
  public:
    static constexpr float WIDTH = 680;
    static constexpr float HEIGHT = 84;

    // An empty strip called `name`, placed for `table`, for the caller to fill and put on it.
    static engine::Layout* create(const char* name, const engine::Node* table);
    // The strips on `table` moved to where its layout now puts them.
    static void placeOn(engine::Node* table);
};
