// What the quit box says on each host: its question, and how to answer it with the keys and the
// pointer that host has. Messages of the catalogs, translated as the box shows them.
#pragma once

namespace host {

struct QuitWords {
    const char* question;
    const char* hint;
};

// A window: Enter or a click on the box, Esc or a click beside it.
QuitWords windowQuitWords();
// A phone's page: a tap on the box, the back gesture or a tap beside it.
QuitWords pageQuitWords();

}  // namespace host
