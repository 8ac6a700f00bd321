// Audio requests handed to the page's Web Audio half.
#include "engine/backend/web/WebAudio.h"

#include <emscripten.h>

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, kl_preload, (const char* path), { EngineAudio.buffer(UTF8ToString(path)); });
EM_JS(void, kl_play_effect, (unsigned id, const char* path, int loop, float pitch, float pan,
                             float gain), {
    EngineAudio.playEffect(id, UTF8ToString(path), loop, pitch, pan, gain);
});
EM_JS(void, kl_stop_effect, (unsigned id), { EngineAudio.stopEffect(id); });
EM_JS(void, kl_play_music, (const char* path, int loop), {
    EngineAudio.playMusic(UTF8ToString(path), loop);
});
EM_JS(void, kl_stop_music, (), { EngineAudio.stopMusic(); });
EM_JS(void, kl_pause_music, (), { EngineAudio.pauseMusic(); });
EM_JS(void, kl_resume_music, (), { EngineAudio.resumeMusic(); });
EM_JS(void, kl_music_volume, (float volume), { EngineAudio.setMusicVolume(volume); });
EM_JS(void, kl_audio_end, (), { EngineAudio.end(); });
// clang-format on

}  // namespace

void WebAudio::preloadEffect(const std::string& path) {
    kl_preload(path.c_str());
}

unsigned WebAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                              float gain) {
    if (ended_) return kNoEffect;
    const unsigned id = nextId_++;
    if (nextId_ == kNoEffect) nextId_ = 1;
    kl_play_effect(id, path.c_str(), loop ? 1 : 0, pitch, pan, gain);
    return id;
}

void WebAudio::stopEffect(unsigned id) {
    if (id != kNoEffect) kl_stop_effect(id);
}

void WebAudio::preloadBackgroundMusic(const std::string& path) {
    kl_preload(path.c_str());
}

void WebAudio::playBackgroundMusic(const std::string& path, bool loop) {
    kl_play_music(path.c_str(), loop ? 1 : 0);
}

// Decoded sounds stay: the page keeps one copy of each, whatever the game releases.
void WebAudio::stopBackgroundMusic(bool) {
    kl_stop_music();
}

void WebAudio::pauseBackgroundMusic() {
    kl_pause_music();
}

void WebAudio::resumeBackgroundMusic() {
    kl_resume_music();
}

void WebAudio::setBackgroundMusicVolume(float volume) {
    kl_music_volume(volume);
}

void WebAudio::end() {
    ended_ = true;
    kl_audio_end();
}

}  // namespace engine::web
