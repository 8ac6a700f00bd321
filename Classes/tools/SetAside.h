// A damaged file beside the save moved out of the way under a free name of its own, so a new
// one can take its place and the damaged one is never lost: NAME.bad, then NAME.bad.2 up to
// NAME.bad.100, never over anything already there.
#pragma once

#include <optional>
#include <string>

// The name the file at `path` now has, or nothing (it stays where it is) and why in `whyNot`:
// every name is taken, or the rename failed.
std::optional<std::string> setAside(const std::string& path, std::string& whyNot);
