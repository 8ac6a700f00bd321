// The headless `dump`: one JSON line describing the scene, its layers, the table, the store,
// the buttons a press can reach on the top-most layer, the SDK calls so far and the audio asked
// for since the last dump.
#pragma once

#include <string>

std::string dumpState();
