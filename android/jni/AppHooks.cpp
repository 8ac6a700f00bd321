// The load hook and the application-init hook.
#include "AppHooks.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>

#include "JniHelper.h"
#include "JniSdk.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/headless/NullAudio.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "play/TableSolver.h"
#include "scene/GameApplication.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void klondike_app_init(JNIEnv*) {
    if (engine::Application::getInstance()) return;
    std::random_device device;
    srand48((static_cast<long>(device()) << 16) ^ static_cast<long>(device()));
    engine::Clock::start(engine::Clock::Mode::Real, std::time(nullptr));
    TableSolver::setSearchMode(solver::SolverWorker::Mode::Thread);
    SdkBackend::install(std::make_unique<JniSdk>());
    // No sound device backend exists for the phone yet: the game runs silent there.
    engine::AudioEngine::install(std::make_unique<engine::NullAudio>());
    // Lives as long as the process: the host never tears the game down.
    new GameApplication();
}
}
