// The writable folder of the web build, kept in IndexedDB by the page (saves.js): read back
// before the game starts, written back whenever persist() is asked after a finished write, by
// the one tab that holds the saves.
#pragma once

#include <functional>

namespace engine::web {

// Where the page mounts it (the same folder as EngineSaves.dir).
inline constexpr const char* kSaveDir = "/save/";

// Hands everything written so far in the folder to IndexedDB, after the write in flight.
void persistSaves();
// `tell` runs once the browser is found to keep nothing of the folder (IndexedDB absent,
// refused or failing; the page's console says why): at once when that is known already, else
// when the page finds it. The game plays on from memory.
void whenSavesAreNotKept(std::function<void()> tell);

}  // namespace engine::web
