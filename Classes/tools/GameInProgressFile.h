// The kept game on disk, a file of its own beside the save: read when a table is built,
// replaced whole after every finished step and when the app leaves the foreground or quits.
#pragma once

#include <optional>
#include <string>

#include "tools/GameInProgress.h"

class WriteAfterFrame;

class GameInProgressFile {
  public:
    // Writable path + GameInProgress::kFileName.
    static std::string path();

    // The kept game, or nothing: no file (a first launch, or nothing kept yet), or a file that
    // cannot be read or fails its checks, which is logged in one line and set aside under a
    // ".bad" suffix (".bad.2" and on when that is taken), never deleted. One that cannot be set
    // aside stays, and no game is kept over it in this launch (SaveProblem tells the player).
    static std::optional<GameInProgress> load();
    // The kept game as load() reads it, for a look ahead: a bad file is left where it is, for
    // load() to tell of, and a write still waiting is not made first.
    static std::optional<GameInProgress> peek();

    // Replaces the file through the save's crash-safe writer, unless it already holds these
    // bytes; in a window once the frame that asked is shown, with the latest game asked for. A
    // failure (a full disk, a read-only folder) keeps the old file and is logged in one line, once
    // until a write succeeds again, and reported to SaveProblem for the player; play goes on.
    static void save(const GameInProgress& game);

    // Forgets what this process read and wrote, as a new launch would.
    static void resetForTests();

  private:
    static void setAside(const std::string& problem);
    static WriteAfterFrame& keptWrite();
    static void writeWaiting();

    static inline std::string lastBytes;     // what the file holds, as far as this process knows
    static inline bool failing = false;      // the last write failed and said so
    static inline bool keptAsItIs = false;   // a damaged file no name was free for: not replaced
    static inline std::string waitingBytes;  // the game asked to be kept, not yet written
};
