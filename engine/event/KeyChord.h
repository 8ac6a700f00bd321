// A backend's key as keyboard listeners receive it: the key's engine code with the Ctrl and
// Shift held added, or nothing while a text field takes the typing of a key that types.
#pragma once

#include <optional>

namespace engine {

// While a text field takes typing, letters, Space and Tab are text, not keys.
enum class Typing { No, Yes };

struct HeldModifiers {
    bool ctrl = false;
    bool shift = false;
};

// `code` is the key's own engine code (KeyCodes.h), 0 for a key the game has no code for. The
// back key and Esc never carry modifiers: Shift+Esc is still Esc.
std::optional<int> keyChord(int code, HeldModifiers held, Typing typing);

}  // namespace engine
