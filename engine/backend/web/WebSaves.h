// The writable folder of the web build, kept in IndexedDB by the page (saves.js): read back
// before the game starts, written back whenever persist() is asked after a finished write.
#pragma once

namespace engine::web {

// Where the page mounts it (the same folder as EngineSaves.dir).
inline constexpr const char* kSaveDir = "/save/";

// Hands everything written so far in the folder to IndexedDB, after the write in flight.
void persistSaves();

}  // namespace engine::web
