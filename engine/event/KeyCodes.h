// The key codes keyboard listeners receive: the phone's back key as the platform numbers it,
// and the few desktop keys the game uses, numbered above every phone code, with the held
// modifiers added as bits (Ctrl+Shift+Z is key::Z | key::Ctrl | key::Shift). Esc is a key of
// its own, not the back key: the phone's back key keeps the phone's meaning on every host.
#pragma once

namespace engine {

// The Android back key (and a keyboard's Back key, where it has one).
inline constexpr int kKeyCodeBack = 6;

namespace key {

inline constexpr int Enter = 0x1000;
inline constexpr int Space = 0x1001;
inline constexpr int Tab = 0x1002;
inline constexpr int Left = 0x1003;
inline constexpr int Right = 0x1004;
inline constexpr int Up = 0x1005;
inline constexpr int Down = 0x1006;
inline constexpr int F1 = 0x1007;
inline constexpr int Escape = 0x1008;
// Letters by their place in the alphabet.
inline constexpr int A = 0x1100;
inline constexpr int letter(char c) {
    return A + (c - 'a');
}
inline constexpr int D = letter('d');
inline constexpr int H = letter('h');
inline constexpr int N = letter('n');
inline constexpr int Y = letter('y');
inline constexpr int Z = letter('z');

inline constexpr int Ctrl = 0x10000;
inline constexpr int Shift = 0x20000;
inline constexpr int Modifiers = Ctrl | Shift;

}  // namespace key
}  // namespace engine
