// Records audio requests in place of playing them.
#include "engine/backend/headless/NullAudio.h"

namespace engine {

unsigned NullAudio::playEffect(const std::string& path, bool loop, float, float, float) {
    const unsigned id = nextId_++;
    effectsPlayed.push_back(path);
    if (loop) loopingEffects[id] = path;
    return id;
}

void NullAudio::playBackgroundMusic(const std::string& path, bool loop) {
    music = path;
    musicLooping = loop;
    musicPaused = false;
    ++musicStarts;
}

void NullAudio::stopBackgroundMusic(bool) {
    music.clear();
    musicPaused = false;
}

void NullAudio::end() {
    ended = true;
    music.clear();
    loopingEffects.clear();
}

}  // namespace engine
