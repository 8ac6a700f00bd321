// A thread of the audio backend's own that runs the requests handed to it, in order. Handing
// one over never waits for the work, which may take long: decoding a file, opening, closing or
// draining a sound device.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::sdl {

class AudioThread {
  public:
    // `idle` runs on the thread once nothing was handed over for `idleSeconds`, and again
    // every `idleSeconds` for as long as it answers true.
    explicit AudioThread(std::function<bool()> idle = nullptr, double idleSeconds = 1.0);
    // Runs what was handed over, then ends.
    ~AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    void post(std::function<void()> request);
    // Waits until everything handed over so far has run: for the end, and for tests.
    void settle();

  private:
    void run();

    std::function<bool()> idle_;
    std::chrono::duration<double> idleFor_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::sdl
