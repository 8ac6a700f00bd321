// Listener factories.
#include "engine/event/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased(new EventListenerTouchOneByOne(), [](auto&) { return true; });
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createAutoreleased(new EventListenerKeyboard(), [](auto&) { return true; });
}

}  // namespace engine
