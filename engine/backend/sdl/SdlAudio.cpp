// The SDL2_mixer audio backend.
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/headless/NullAudio.h"
#include "engine/backend/sdl/ResourcePath.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

constexpr int kChannels = 16;

int mixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioEngine> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s), running silent", SDL_GetError());
        return std::make_unique<NullAudio>();
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: cannot open the sound device (%s), running silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudio>();
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio);
    audio->open_ = true;
    audio->channelIds_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    end();
}

Mix_Chunk* SdlAudio::effect(const std::string& path) {
    const auto found = effects_.find(path);
    if (found != effects_.end()) return found->second;
    const std::string file = resourcePath(path);
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
    if (!chunk) log("audio: cannot load effect %s", path.c_str());
    effects_[path] = chunk;
    return chunk;
}

void SdlAudio::preloadEffect(const std::string& path) {
    if (open_) effect(path);
}

unsigned SdlAudio::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan,
                              float gain) {
    // The mixer has no pitch control; every effect of the game plays at pitch 1 anyway.
    if (!open_) return kNoEffect;
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return kNoEffect;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= channelIds_.size()) return kNoEffect;
    Mix_Volume(channel, mixVolume(gain));
    const float right = std::clamp((pan + 1.0f) / 2.0f, 0.0f, 1.0f);
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround((1.0f - right) * 254)),
                   static_cast<Uint8>(std::lround(right * 254)));
    const unsigned id = nextId_++;
    if (nextId_ == kNoEffect) nextId_ = 1;
    channelIds_[static_cast<size_t>(channel)] = id;
    return id;
}

int SdlAudio::channelOf(unsigned id) const {
    if (id == 0 || id == kNoEffect) return -1;
    const auto at = std::find(channelIds_.begin(), channelIds_.end(), id);
    return at == channelIds_.end() ? -1 : static_cast<int>(at - channelIds_.begin());
}

void SdlAudio::stopEffect(unsigned id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelIds_[static_cast<size_t>(channel)] = 0;
}

bool SdlAudio::isEffectLoaded(const std::string& path) const {
    const auto found = effects_.find(path);
    return found != effects_.end() && found->second;
}

bool SdlAudio::isEffectPlaying(unsigned id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel);
}

void SdlAudio::preloadBackgroundMusic(const std::string& path) {
    if (!open_ || isMusicLoaded(path)) return;
    stopBackgroundMusic(true);
    const std::string file = resourcePath(path);
    music_ = file.empty() ? nullptr : Mix_LoadMUS(file.c_str());
    if (!music_) {
        log("audio: cannot load music %s", path.c_str());
        return;
    }
    musicName_ = path;
}

void SdlAudio::playBackgroundMusic(const std::string& path, bool loop) {
    preloadBackgroundMusic(path);
    if (!music_) return;
    // For the mixer, 1 means one pass through the track and -1 forever.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) log("audio: cannot play music %s", path.c_str());
}

void SdlAudio::stopBackgroundMusic(bool releaseData) {
    if (!open_) return;
    Mix_HaltMusic();
    if (releaseData && music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicName_.clear();
    }
}

void SdlAudio::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::setBackgroundMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

bool SdlAudio::isMusicPlaying() const {
    return open_ && music_ && Mix_PlayingMusic();
}

bool SdlAudio::isMusicPaused() const {
    return open_ && Mix_PausedMusic();
}

void SdlAudio::end() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    stopBackgroundMusic(true);
    for (auto& [name, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    effects_.clear();
    channelIds_.assign(channelIds_.size(), 0);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace engine::sdl
