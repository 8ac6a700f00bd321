// The host's calls into the game: each export logs its line and hands the values to its holder
// when the game has set one.
#include <jni.h>

#include <exception>
#include <string>
#include <utility>

#include "JavaText.h"
#include "VandorSDK/VandorSDK.h"
#include "engine/core/Log.h"

namespace {

bool isTrue(jboolean value) {
    return value != JNI_FALSE;
}

// A C++ exception must never unwind into the VM: that ends the process. A failing holder costs
// only its own call.
template <class Holder, class... Args>
void callHolder(const char* export_, const Holder& holder, Args&&... args) {
    if (!holder) return;
    try {
        holder(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        engine::log("%s: the game's callback failed: %s", export_, error.what());
    } catch (...) {
        engine::log("%s: the game's callback failed", export_);
    }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_android_client_Tavrin_rr(JNIEnv*, jclass, jboolean success,
                                                         jint coins) {
    engine::log("receive free coins");
    callHolder("rr", VandorSDK::rewardAdCallback_, isTrue(success), static_cast<int>(coins));
}

JNIEXPORT void JNICALL Java_com_android_client_Tavrin_sns(JNIEnv*, jclass, jint kind,
                                                          jboolean success, jint extra) {
    engine::log("receive sns message: %d, result: %d", static_cast<int>(kind),
                isTrue(success) ? 1 : 0);
    callHolder("sns", VandorSDK::snsCallback_, static_cast<int>(kind), isTrue(success),
               static_cast<int>(extra));
}

JNIEXPORT void JNICALL Java_com_android_client_Tavrin_lb(JNIEnv* env, jclass, jboolean submit,
                                                         jboolean success, jstring first,
                                                         jstring second) {
    engine::log("receive leader board message: %s, result: %d", isTrue(submit) ? "submit" : "load",
                isTrue(success) ? 1 : 0);
    const std::string firstText = jni::toUtf8(env, first);
    const std::string secondText = jni::toUtf8(env, second);
    callHolder("lb", VandorSDK::leaderBoardCallback_, isTrue(submit), isTrue(success), firstText,
               secondText);
}

JNIEXPORT void JNICALL Java_com_android_client_Tavrin_sr(JNIEnv* env, jclass, jint code,
                                                         jboolean success, jstring data) {
    engine::log("receive server result: %d", static_cast<int>(code));
    const std::string text = jni::toUtf8(env, data);
    callHolder("sr", VandorSDK::serverCallback_, static_cast<int>(code), isTrue(success), text);
}

JNIEXPORT void JNICALL Java_com_android_client_Tavrin_url(JNIEnv* env, jclass, jint code,
                                                          jboolean success, jstring path) {
    engine::log("receive url result: %d", static_cast<int>(code));
    const std::string text = jni::toUtf8(env, path);
    callHolder("url", VandorSDK::cacheCallback_, static_cast<int>(code), isTrue(success), text);
}

// The ad click and close answers share the url answer's log line.
JNIEXPORT void JNICALL Java_com_android_client_Tavrin_awc(JNIEnv*, jclass, jint code) {
    engine::log("receive url result: %d", static_cast<int>(code));
    callHolder("awc", VandorSDK::adclickedCallback_, static_cast<int>(code));
}

JNIEXPORT void JNICALL Java_com_android_client_Tavrin_awd(JNIEnv*, jclass, jint code) {
    engine::log("receive url result: %d", static_cast<int>(code));
    callHolder("awd", VandorSDK::adclosedCallback_, static_cast<int>(code));
}

}  // extern "C"
