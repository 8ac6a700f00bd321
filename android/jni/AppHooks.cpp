// The load hook and the application-init hook.
#include "AppHooks.h"

#include <memory>

#include "JniHelper.h"
#include "JniSdk.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/headless/NullAudio.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void klondike_app_init(JNIEnv*) {
    static bool done = false;
    if (done) return;
    done = true;
    SdkBackend::install(std::make_unique<JniSdk>());
    // No sound device backend exists for the phone yet: the game runs silent there.
    engine::AudioEngine::install(std::make_unique<engine::NullAudio>());
}

}
