// The dim strip at the top of the table that the table's notices are written on: above the
// cards and the foundations' row, where no control lies.
#pragma once

#include "engine/ui/Layout.h"

class NoticeStrip {
  public:
    static constexpr float WIDTH = 680;
    static constexpr float HEIGHT = 84;

    // An empty strip called `name`, placed, for the caller to fill and put on the table.
    static engine::Layout* create(const char* name);
};
