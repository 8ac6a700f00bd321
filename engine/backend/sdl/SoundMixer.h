// The voices one sound device plays, summed into its buffer on the device's own thread. While
// no voice plays, that thread waits in fill() instead of copying silence, so an open device
// costs no wake-ups while it is silent.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/backend/sdl/SoundDecoder.h"

namespace engine::sdl {

class SoundMixer {
  public:
    // Starts `sound` at sample `from`, once or looping, at `gain` (0 to 1) as voice `id`; a
    // voice already playing as `id` is replaced.
    void play(unsigned id, std::shared_ptr<const Sound> sound, std::size_t from, bool loop,
              float gain);
    // Ends voice `id`; answers the sample it had reached, nothing when it had already ended.
    std::optional<std::size_t> stop(unsigned id);
    void setGain(unsigned id, float gain);
    bool isPlaying(unsigned id) const;
    // The sample voice `id` has reached; nothing when it is not playing.
    std::optional<std::size_t> position(unsigned id) const;

    bool isEmpty() const;

    // The device's side: the next `frames` samples of the voices' sum into `out`. While no
    // voice plays it waits for one, unless told not to.
    void fill(int16_t* out, int frames);
    // Whether fill() waits while no voice plays (from the start): not while its device closes.
    void setWaiting(bool waiting);

  private:
    struct Voice {
        unsigned id = 0;
        std::shared_ptr<const Sound> sound;
        std::size_t at = 0;
        bool loop = false;
        int volume = 0;  // of kFullVolume
    };

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Voice> voices_;
    std::vector<int32_t> sum_;
    bool waiting_ = true;
};

}  // namespace engine::sdl
