// Sound on SDL2_mixer: effects decoded once and played by id on free channels, one music track.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

class SdlAudio : public AudioEngine {
  public:
    // The mixer when the audio device opens, otherwise (no sound card, no driver) a silent
    // backend after one log line: the game never fails to start for lack of sound.
    static std::unique_ptr<AudioEngine> open();

    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    void end() override;

    // What the mixer holds, for tests and diagnostics.
    bool isEffectLoaded(const std::string& path) const;
    bool isEffectPlaying(unsigned id) const;
    bool isMusicLoaded(const std::string& path) const { return music_ && musicName_ == path; }
    bool isMusicPlaying() const;
    bool isMusicPaused() const;

  private:
    SdlAudio() = default;
    Mix_Chunk* effect(const std::string& path);
    int channelOf(unsigned id) const;

    bool open_ = false;
    // Failed names map to null, so a missing file is looked for and logged only once.
    std::map<std::string, Mix_Chunk*> effects_;
    // The id last started on each channel; a channel reused by a later effect no longer
    // answers to the old id, so stopping a finished effect cannot cut another one.
    std::vector<unsigned> channelIds_;
    unsigned nextId_ = 1;
    Mix_Music* music_ = nullptr;
    std::string musicName_;
};

}  // namespace engine::sdl
