// The quit box's words of the window and of the page.
#include "host/QuitWords.h"

#include "engine/i18n/Translate.h"

namespace host {
namespace {

// TRANSLATORS: the box that asks before the game ends.
constexpr const char* kQuestion = engine::trLater("Quit Klondike?");

}  // namespace

QuitWords windowQuitWords() {
    // TRANSLATORS: under the quit question; the wide gap parts the two answers.
    return {kQuestion, engine::trLater("Enter or a click here: quit    Esc: stay")};
}

QuitWords pageQuitWords() {
    // TRANSLATORS: under the quit question on a phone; the wide gap parts the two answers.
    return {kQuestion, engine::trLater("Tap here: quit    Back or beside: stay")};
}

}  // namespace host
