// The requests of the engine's audio interface, and what the audio thread does with them.
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <map>
#include <utility>

#include "engine/backend/sdl/ResourcePath.h"
#include "engine/backend/sdl/SoundDecoder.h"
#include "engine/backend/sdl/SoundMixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// The music's voice; effects count from 1.
constexpr unsigned kMusicVoice = 0;

}  // namespace

// Touched by the audio thread only, and by the questions asked once it has settled.
struct SdlAudio::Worker {
    std::unique_ptr<SoundDriver> driver;
    bool silent = true;
    SoundMixer effectsMixer;
    SoundMixer musicMixer;
    std::unique_ptr<SoundDevice> effectsDevice;
    std::unique_ptr<SoundDevice> musicDevice;
    bool reopenFailed = false;
    // Failed names map to null, so a missing file is looked for and logged only once.
    std::map<std::string, std::shared_ptr<const Sound>> effects;

    std::string musicName;
    std::shared_ptr<const Sound> track;
    bool playing = false;
    bool looping = false;
    bool paused = false;
    bool ended = false;
    float volume = 1.0f;
    // Where the music is while no mixer plays it.
    std::size_t position = 0;
    // The mixer playing it, if any.
    SoundMixer* heardOn = nullptr;
    // The clock's reading since which it has played on unheard; negative while it is not.
    double unheardSince = -1;

    void start() {
        std::string error;
        if (!driver->start(error)) {
            log("audio: no sound driver (%s), running silent", error.c_str());
            return;
        }
        effectsDevice = driver->open(kEffectFrames, effectsMixer, error);
        if (!effectsDevice) {
            log("audio: cannot open the sound device (%s), running silent", error.c_str());
            driver->stop();
            return;
        }
        silent = false;
        // Opened beside the effects' device now, or never: on a driver that opens one device at
        // a time, a music device opened while the effects' was closed would keep it from
        // opening again. Parked, it costs nothing while the music is off.
        musicDevice = driver->open(kMusicFrames, musicMixer, error);
        if (!musicDevice)
            trace("audio: the music plays on the effects' device (%s)", error.c_str());
    }

    // The effects' device, opened again when a quiet spell closed it; false (logged once) when
    // it does not open.
    bool effectsOutput() {
        if (effectsDevice) return true;
        std::string error;
        effectsDevice = driver->open(kEffectFrames, effectsMixer, error);
        if (!effectsDevice && !reopenFailed)
            log("audio: cannot open the sound device again (%s)", error.c_str());
        reopenFailed = !effectsDevice;
        return effectsDevice != nullptr;
    }

    // Run once the thread has been handed nothing for a while; answers whether to be asked
    // again.
    bool closeQuietDevices() {
        if (effectsDevice && effectsMixer.isEmpty()) effectsDevice.reset();
        return effectsDevice != nullptr;
    }

    void stop() {
        if (silent) return;
        effectsDevice.reset();
        musicDevice.reset();
        heardOn = nullptr;
        driver->stop();
        effects.clear();
        track.reset();
        musicName.clear();
        playing = false;
        silent = true;
    }

    std::shared_ptr<const Sound> effect(const std::string& name, const std::string& path) {
        const auto found = effects.find(name);
        if (found != effects.end()) return found->second;
        std::shared_ptr<const Sound> sound = decodeSound(path);
        if (!sound) log("audio: cannot load effect %s", name.c_str());
        effects[name] = sound;
        return sound;
    }

    // The mixer the music can be heard on: its own device's, else the effects' (where the
    // driver gives only one device); null when neither is open.
    SoundMixer* musicOutput() {
        if (musicDevice) return &musicMixer;
        return effectsOutput() ? &effectsMixer : nullptr;
    }

    std::size_t length() const { return track ? track->samples.size() : 0; }

    // After any change to the music: it is heard when it can be, and keeps its place in time
    // while it plays on unheard (at volume 0).
    void settleMusic(double now) {
        if (silent) return;
        if (unheardSince >= 0 && length() > 0) {
            const auto played = static_cast<std::size_t>((now - unheardSince) * kSoundRate);
            if (looping) {
                position = (position + played) % length();
            } else if (position + played >= length()) {
                position = length();
                ended = true;
            } else {
                position += played;
            }
        }
        unheardSince = -1;
        if (heardOn && !heardOn->isPlaying(kMusicVoice)) {
            // A track played once has left the mixer at its end.
            heardOn = nullptr;
            position = length();
            ended = true;
        }
        const bool running = track && playing && !paused && !ended;
        const bool audible = running && volume > 0;
        if (heardOn && !audible) {
            const std::optional<std::size_t> at = heardOn->stop(kMusicVoice);
            position = at.value_or(length());
            ended = !at;
            heardOn = nullptr;
        }
        if (heardOn) {
            heardOn->setGain(kMusicVoice, volume);
        } else if (audible) {
            heardOn = musicOutput();
            if (heardOn) heardOn->play(kMusicVoice, track, position, looping, volume);
        }
        if (!heardOn && running) unheardSince = now;
    }

    // Where the music is now: the mixer playing it moves it on as it plays.
    std::size_t musicPosition() const {
        return heardOn ? heardOn->position(kMusicVoice).value_or(length()) : position;
    }

    // Back to its start, stopped, the track kept.
    void rewindMusic() {
        if (heardOn) heardOn->stop(kMusicVoice);
        heardOn = nullptr;
        playing = paused = ended = false;
        position = 0;
        unheardSince = -1;
    }

    void unloadMusic() {
        rewindMusic();
        track.reset();
        musicName.clear();
    }

    void preloadMusic(const std::string& name, const std::string& path) {
        if (silent || (track && musicName == name)) return;
        unloadMusic();
        // Decoded whole: the device's thread then only copies.
        track = decodeSound(path);
        if (!track) {
            log("audio: cannot load music %s", name.c_str());
            return;
        }
        musicName = name;
    }
};

template <class Request>
void SdlAudio::post(Request request) {
    if (!open_) return;
    thread_->post([worker = worker_.get(), now = Clock::elapsedSeconds(),
                   request = std::move(request)] { request(*worker, now); });
}

template <class Question>
auto SdlAudio::ask(Question question) {
    std::promise<decltype(question(*worker_))> answer;
    thread_->post([&] { answer.set_value(question(*worker_)); });
    return answer.get_future().get();
}

std::unique_ptr<SdlAudio> SdlAudio::open(std::unique_ptr<SoundDriver> driver,
                                         double effectsLinger) {
    return std::unique_ptr<SdlAudio>(
        new SdlAudio(driver ? std::move(driver) : sdlSoundDriver(), effectsLinger));
}

SdlAudio::SdlAudio(std::unique_ptr<SoundDriver> driver, double effectsLinger)
    : worker_(std::make_unique<Worker>()),
      thread_(std::make_unique<AudioThread>(
          [worker = worker_.get()] { return worker->closeQuietDevices(); }, effectsLinger)) {
    worker_->driver = std::move(driver);
    post([](Worker& w, double) { w.start(); });
}

SdlAudio::~SdlAudio() {
    end();
}

void SdlAudio::end() {
    if (!open_) return;
    post([](Worker& w, double) { w.stop(); });
    open_ = false;
    thread_.reset();
}

void SdlAudio::preloadEffect(const std::string& path) {
    post([name = path, file = resourcePath(path)](Worker& w, double) {
        if (!w.silent) w.effect(name, file);
    });
}

unsigned SdlAudio::playEffect(const std::string& path, bool loop, float /*pitch*/, float /*pan*/,
                              float gain) {
    // Every effect of the game plays at pitch 1 from the middle of a mono device anyway.
    if (!open_) return kNoEffect;
    const unsigned id = nextId_++;
    if (nextId_ == kNoEffect) nextId_ = 1;
    post([id, name = path, file = resourcePath(path), loop, gain](Worker& w, double) {
        if (w.silent) return;
        std::shared_ptr<const Sound> sound = w.effect(name, file);
        if (sound && w.effectsOutput()) w.effectsMixer.play(id, std::move(sound), 0, loop, gain);
    });
    return id;
}

void SdlAudio::stopEffect(unsigned id) {
    post([id](Worker& w, double) {
        if (!w.silent) w.effectsMixer.stop(id);
    });
}

void SdlAudio::preloadBackgroundMusic(const std::string& path) {
    post([name = path, file = resourcePath(path)](Worker& w, double) {
        w.preloadMusic(name, file);
    });
}

void SdlAudio::playBackgroundMusic(const std::string& path, bool loop) {
    post([name = path, file = resourcePath(path), loop](Worker& w, double now) {
        w.preloadMusic(name, file);
        if (!w.track) return;
        w.rewindMusic();
        w.playing = true;
        w.looping = loop;
        w.settleMusic(now);
    });
}

void SdlAudio::stopBackgroundMusic(bool releaseData) {
    post([releaseData](Worker& w, double) {
        if (releaseData) {
            w.unloadMusic();
        } else {
            w.rewindMusic();
        }
    });
}

void SdlAudio::pauseBackgroundMusic() {
    post([](Worker& w, double now) {
        if (!w.playing) return;
        w.paused = true;
        w.settleMusic(now);
    });
}

void SdlAudio::resumeBackgroundMusic() {
    post([](Worker& w, double now) {
        w.paused = false;
        w.settleMusic(now);
    });
}

void SdlAudio::setBackgroundMusicVolume(float volume) {
    post([volume](Worker& w, double now) {
        w.volume = std::clamp(volume, 0.0f, 1.0f);
        w.settleMusic(now);
    });
}

bool SdlAudio::isSilent() {
    return !open_ || ask([](Worker& w) { return w.silent; });
}

bool SdlAudio::isEffectLoaded(const std::string& path) {
    return open_ && ask([&path](Worker& w) {
               const auto found = w.effects.find(path);
               return found != w.effects.end() && found->second != nullptr;
           });
}

bool SdlAudio::isEffectPlaying(unsigned id) {
    return open_ && ask([id](Worker& w) { return w.effectsMixer.isPlaying(id); });
}

bool SdlAudio::isMusicLoaded(const std::string& path) {
    return open_ && ask([&path](Worker& w) { return w.track && w.musicName == path; });
}

bool SdlAudio::isMusicPlaying() {
    return open_ && ask([](Worker& w) {
               w.settleMusic(Clock::elapsedSeconds());
               return w.track && w.playing && !w.ended;
           });
}

bool SdlAudio::isMusicPaused() {
    return open_ && ask([](Worker& w) { return w.paused; });
}

bool SdlAudio::isEffectsDeviceOpen() {
    return open_ && ask([](Worker& w) { return w.effectsDevice != nullptr; });
}

bool SdlAudio::isMusicDeviceOpen() {
    return open_ && ask([](Worker& w) { return w.musicDevice != nullptr; });
}

std::size_t SdlAudio::musicPosition() {
    if (!open_) return 0;
    return ask([](Worker& w) {
        w.settleMusic(Clock::elapsedSeconds());
        return w.musicPosition();
    });
}

std::size_t SdlAudio::musicLength() {
    return open_ ? ask([](Worker& w) { return w.length(); }) : 0;
}

}  // namespace engine::sdl
