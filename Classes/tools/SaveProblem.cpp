// One slot per writer, and whether the player has heard of any.
#include "tools/SaveProblem.h"

#include <array>

namespace {

struct Problems {
    std::array<std::string, 3> standing;  // by Writer
    bool told = false;
};

Problems& problems() {
    static Problems p;
    return p;
}

}  // namespace

void SaveProblem::report(Writer writer, const std::string& why) {
    problems().standing[static_cast<size_t>(writer)] = why;
}

std::string SaveProblem::take() {
    Problems& p = problems();
    if (p.told) return "";
    for (const std::string& why : p.standing) {
        if (!why.empty()) {
            p.told = true;
            return why;
        }
    }
    return "";
}

void SaveProblem::resetForTests() {
    problems() = {};
}
