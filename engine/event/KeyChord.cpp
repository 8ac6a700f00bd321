// The rule every backend's keys follow.
#include "engine/event/KeyChord.h"

#include "engine/event/KeyCodes.h"

namespace engine {
namespace {

bool typesText(int code) {
    return code == key::Space || code == key::Tab || (code >= key::A && code <= key::Z);
}

}  // namespace

std::optional<int> keyChord(int code, HeldModifiers held, Typing typing) {
    if (code == 0 || (typesText(code) && typing == Typing::Yes)) return std::nullopt;
    if (code == kKeyCodeBack || code == key::Escape) return code;
    if (held.ctrl) code |= key::Ctrl;
    if (held.shift) code |= key::Shift;
    return code;
}

}  // namespace engine
