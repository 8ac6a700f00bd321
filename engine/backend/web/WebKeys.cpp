// The table from the page's key names to engine key codes.
#include "engine/backend/web/WebKeys.h"

#include "engine/event/KeyCodes.h"

namespace engine::web {
namespace {

struct Entry {
    std::string_view page;
    int code;
};

constexpr Entry kKeys[] = {
    {"Escape", kKeyCodeBack},   {"GoBack", kKeyCodeBack},
    {"Enter", key::Enter},      {" ", key::Space},
    {"Tab", key::Tab},          {"ArrowLeft", key::Left},
    {"ArrowRight", key::Right}, {"ArrowUp", key::Up},
    {"ArrowDown", key::Down},   {"F1", key::F1},
};

}  // namespace

int keyCodeOfPageKey(std::string_view name) {
    // A letter is named by what it types: "z", or "Z" with Shift held.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return key::letter(name[0]);
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return key::letter(static_cast<char>(name[0] - 'A' + 'a'));
    for (const Entry& e : kKeys) {
        if (e.page == name) return e.code;
    }
    return 0;
}

}  // namespace engine::web
