// What keeps the player's progress from being kept, in the player's words, as each writer of
// the save folder last found it (the record store, the kept game) and as the host finds the
// place the folder is kept in (the browser's storage). The table's notice tells the player once
// per launch.
#pragma once

#include <string>

class SaveProblem {
  public:
    enum class Writer { Records, KeptGame, Storage };

    // The outcome of the writer's latest write: "" when it worked, else why not ("the disk is
    // full").
    static void report(Writer writer, const std::string& why);
    // A problem still standing, the first time it is asked for after one; "" otherwise.
    static std::string take();

    // A new launch for tests: no problem, and the player told of none.
    static void resetForTests();
};
