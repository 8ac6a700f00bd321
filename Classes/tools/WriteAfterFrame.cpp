// Asking once per shown frame, and writing what waits.
#include "tools/WriteAfterFrame.h"

#include <utility>

#include "engine/core/Director.h"

void WriteAfterFrame::ask() {
    if (std::exchange(pending_, true)) return;
    engine::Director::getInstance()->afterFrame([this] { flush(); });
}

void WriteAfterFrame::flush() {
    if (std::exchange(pending_, false)) write_();
}
