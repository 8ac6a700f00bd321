// The language the player picked in the settings, kept in a small file of its own beside the
// save (the save has no room for it and keeps its format); no pick follows the device.
#pragma once

#include <string>
#include <vector>

class LanguageChoice {
  public:
    struct Option {
        const char* code;  // a catalog's name; "" follows the device, "en" is the game's own
        const char* name;  // in its own language, so a player lost in another finds theirs
    };
    static constexpr const char* kFileName = "language";

    // In the order the settings row steps through them.
    static const std::vector<Option>& options();
    // What the file holds, when it names one of the options; else "", with a log line when
    // something is there but names none or is no file to read (never waited on).
    static std::string saved();
    // Saves the pick (a failed write is logged and play goes on in it) and puts it in use.
    static void choose(const std::string& code);
    // At launch: the saved pick, else the languages the device asks for.
    static void apply();
    // The option in use now, as an index of options().
    static size_t current();

  private:
    static std::string path();
    static void use(const std::string& code);
    static inline std::string chosen_;
};
