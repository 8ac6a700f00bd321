// The cached VM, per-thread attaching, and the checked static method lookup.
#include "JniHelper.h"

#include <cstring>

#include "engine/core/Log.h"

namespace jni {
namespace {

JavaVM* g_vm = nullptr;

// Detaches a thread this library attached once that thread ends; a thread the VM started
// itself is never detached by us.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// A failed lookup leaves NoClassDefFoundError or NoSuchMethodError pending; any further JNI
// call with it pending is an error, so it goes at once.
void dropPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

}  // namespace

void setJavaVM(JavaVM* vm) {
    g_vm = vm;
}

JavaVM* getJavaVM() {
    return g_vm;
}

JNIEnv* getEnv() {
    if (!g_vm) return nullptr;
    void* env = nullptr;
    const jint state = g_vm->GetEnv(&env, JNI_VERSION_1_4);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) {
        engine::log("jni: cannot get the environment (%d)", static_cast<int>(state));
        return nullptr;
    }
    if (g_vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        engine::log("jni: cannot attach the thread");
        return nullptr;
    }
    t_attached.vm = g_vm;
    return static_cast<JNIEnv*>(env);
}

StaticMethod::StaticMethod(CallSite site, const char* className, const char* name,
                           const char* signature)
    : env_(getEnv()), name_(name) {
    if (env_) {
        class_ = env_->FindClass(className);
        if (class_) method_ = env_->GetStaticMethodID(class_, name, signature);
        dropPendingException(env_);
    }
    if (!method_) engine::log("%s %d: error to get methodInfo", baseName(site.file), site.line);
}

StaticMethod::~StaticMethod() {
    if (class_) env_->DeleteLocalRef(class_);
}

void StaticMethod::clearThrown() const {
    if (!env_->ExceptionCheck()) return;
    env_->ExceptionClear();
    engine::log("jni: %s threw; the call is dropped", name_);
}

}  // namespace jni
