// The install offer handed between the host and the game.
#include "engine/core/InstallOffer.h"

namespace engine {

void InstallOffer::set(std::function<void()> take) {
    take_ = std::move(take);
    if (changed_) changed_();
}

void InstallOffer::take() {
    std::function<void()> asking = std::move(take_);
    take_ = nullptr;
    if (changed_) changed_();
    if (asking) asking();
}

}  // namespace engine
