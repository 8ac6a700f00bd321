// Sound files decoded whole into the one format every device of the game plays: 16-bit mono at
// 44.1 kHz (.ogg through libvorbisfile, .mp3 through libmpg123; other rates and channel counts
// are converted as they are read).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

inline constexpr int kSoundRate = 44100;

struct Sound {
    std::vector<int16_t> samples;
};

// Null when the file cannot be read or decoded, or holds no sound. The kind of file is told by
// its first bytes, not by its name.
std::shared_ptr<const Sound> decodeSound(const std::string& path);

}  // namespace engine::sdl
