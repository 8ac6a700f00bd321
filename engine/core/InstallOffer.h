// The host's offer to put the game among the device's apps (a browser's install offer), for
// an entry in the game's settings: whether it stands, and taking it. Main thread only.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class InstallOffer {
  public:
    // The host: the offer stands and `take` asks the player; an empty function withdraws it.
    static void set(std::function<void()> take);
    static bool available() { return static_cast<bool>(take_); }
    // Asks the player through the host. An offer is used once: it is gone after this, until
    // the host makes a new one.
    static void take();
    // Told whenever the offer comes or goes (one watcher: the open settings); empty to stop.
    static void watch(std::function<void()> changed) { changed_ = std::move(changed); }

  private:
    static inline std::function<void()> take_;
    static inline std::function<void()> changed_;
};

}  // namespace engine
