// Holds the installed audio backend.
#include "engine/audio/AudioEngine.h"

#include "engine/backend/headless/NullAudio.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> backend = std::make_unique<NullAudio>();
    return backend;
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    return *installed();
}

void AudioEngine::install(std::unique_ptr<AudioEngine> backend) {
    installed() = backend ? std::move(backend) : std::make_unique<NullAudio>();
}

}  // namespace engine
