// The audio thread's queue of requests.
#include "engine/backend/sdl/AudioThread.h"

#include <SDL.h>

#include <utility>

#ifdef __linux__
#include <pthread.h>
#endif

namespace engine::sdl {

AudioThread::AudioThread(std::function<bool()> idle, double idleSeconds)
    : idle_(std::move(idle)), idleFor_(idleSeconds), thread_(&AudioThread::run, this) {}

AudioThread::~AudioThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void AudioThread::post(std::function<void()> request) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(request));
    }
    changed_.notify_all();
}

void AudioThread::settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void AudioThread::run() {
#ifdef __linux__
    // Named, so that a profile or /proc tells its work from the game's.
    pthread_setname_np(pthread_self(), "audio");
#endif
    std::unique_lock lock(mutex_);
    bool askIdle = false;
    for (;;) {
        const auto handed = [this] { return stopping_ || !queue_.empty(); };
        if (askIdle) {
            if (!changed_.wait_for(lock, idleFor_, handed)) {
                lock.unlock();
                askIdle = idle_();
                lock.lock();
                continue;
            }
        } else {
            changed_.wait(lock, handed);
        }
        if (queue_.empty()) break;  // stopping, with nothing left to do
        std::function<void()> request = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        request();
        request = nullptr;
        lock.lock();
        busy_ = false;
        askIdle = idle_ != nullptr;
        changed_.notify_all();
    }
    lock.unlock();
    // SDL keeps its error text per thread and frees it by itself only for threads it made.
    SDL_TLSCleanup();
}

}  // namespace engine::sdl
