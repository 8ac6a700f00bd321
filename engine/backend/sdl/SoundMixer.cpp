// Voices summed with clipping, and the wait of a device with nothing to play.
#include "engine/backend/sdl/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::sdl {
namespace {

// Adds, changes and ends voices by id, and sums them into 16-bit output for the device. One mutex
// guards the list, so a caller waits while fill() mixes. play() and setWaiting() signal the
// condition fill() sleeps on. Gains become whole steps of 256 up front, which keeps the mixing in
// integers.
constexpr int kFullVolume = 256;

int volumeOf(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * kFullVolume));
}

}  // namespace

void SoundMixer::play(unsigned id, std::shared_ptr<const Sound> sound, std::size_t from, bool loop,
                      float gain) {
    // An empty sound must not become a voice: looping, it would keep fill() going round without
    // advancing.
    if (!sound || sound->samples.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
        const std::size_t at = std::min(from, sound->samples.size());
        // The old voice with this id is already gone here. A looping start at the end is let in,
        // and fill() wraps it to 0.
        if (at == sound->samples.size() && !loop) return;
        voices_.push_back({id, std::move(sound), at, loop, volumeOf(gain)});
    }
    changed_.notify_all();
}

std::optional<std::size_t> SoundMixer::stop(unsigned id) {
    const std::lock_guard lock(mutex_);
    const auto voice =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (voice == voices_.end()) return std::nullopt;
    const std::size_t at = voice->at;
    voices_.erase(voice);
    return at;
}

void SoundMixer::setGain(unsigned id, float gain) {
    const std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.id == id) v.volume = volumeOf(gain);
    }
}

bool SoundMixer::isPlaying(unsigned id) const {
    // position() takes the mutex, which is not recursive, so this must not hold it.
    return position(id).has_value();
}

std::optional<std::size_t> SoundMixer::position(unsigned id) const {
    const std::lock_guard lock(mutex_);
    for (const Voice& v : voices_) {
        if (v.id == id) return v.at;
    }
    return std::nullopt;
}

bool SoundMixer::isEmpty() const {
    const std::lock_guard lock(mutex_);
    return voices_.empty();
}

void SoundMixer::setWaiting(bool waiting) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = waiting;
    }
    changed_.notify_all();
}

void SoundMixer::fill(int16_t* out, int frames) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ || !voices_.empty(); });
    const auto count = static_cast<std::size_t>(std::max(frames, 0));
    sum_.assign(count, 0);
    for (Voice& v : voices_) {
        const std::vector<int16_t>& samples = v.sound->samples;
        // A loop can wrap several times in one buffer: at 90 of 100 samples with 250 wanted, it
        // adds 10, 100, 100 and 40, and ends at 40.
        for (std::size_t i = 0; i < count;) {
            const std::size_t n = std::min(count - i, samples.size() - v.at);
            for (std::size_t k = 0; k < n; ++k)
                sum_[i + k] += samples[v.at + k] * v.volume / kFullVolume;
            i += n;
            v.at += n;
            if (v.at < samples.size()) break;
            if (!v.loop) break;
            v.at = 0;
        }
    }
    std::erase_if(voices_,
                  [](const Voice& v) { return !v.loop && v.at >= v.sound->samples.size(); });
    // Clipping waits for the full sum: 30000 + 10000 - 15000 stays 25000, while 30000 + 10000
    // alone becomes 32767.
    constexpr int32_t kLow = std::numeric_limits<int16_t>::min();
    constexpr int32_t kHigh = std::numeric_limits<int16_t>::max();
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<int16_t>(std::clamp(sum_[i], kLow, kHigh));
}

}  // namespace engine::sdl
