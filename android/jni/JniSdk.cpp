// The four requests over JNI. The method is looked up on every call, as the bridge class may be
// replaced by the host between calls; a missing one is logged and the game goes on.
#include "JniSdk.h"

#include "JavaText.h"
#include "JniHelper.h"

void JniSdk::showBanner(int position) {
    const jni::StaticMethod method(JNI_CALL_SITE, kBridgeClass, "showBanner", "(I)V");
    if (method.ok()) method.callVoid(static_cast<jint>(position));
}

void JniSdk::showFullAd(const std::string& tag) {
    const jni::StaticMethod method(JNI_CALL_SITE, kBridgeClass, "showFullAd",
                                   "(Ljava/lang/String;)V");
    if (!method.ok()) return;
    jstring text = jni::newStringUtf(method.env(), tag);
    if (!text) return;
    method.callVoid(text);
    method.env()->DeleteLocalRef(text);
}

void JniSdk::onQuit() {
    const jni::StaticMethod method(JNI_CALL_SITE, kBridgeClass, "onQuit", "()V");
    if (method.ok()) method.callVoid();
}

void JniSdk::rate() {
    const jni::StaticMethod method(JNI_CALL_SITE, kBridgeClass, "rate", "()V");
    if (method.ok()) method.callVoid();
}
