// The Java VM of the process and the one way the library reaches Java: an environment for the
// calling thread (attached on demand) and a static method looked up afresh for each call.
#pragma once

#include <jni.h>

namespace jni {

// Kept from the library load hook; null until then.
void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();

// The calling thread's environment. A thread the VM does not know is attached here and
// detached again when it ends. Null without a VM or when attaching fails.
JNIEnv* getEnv();

// Where a wrapper stands in its source, for the log line of a failed lookup.
struct CallSite {
    const char* file;
    int line;
};
#define JNI_CALL_SITE (::jni::CallSite{__FILE__, __LINE__})

// One static method found by class, name and signature. Owns the class's local reference and
// deletes it when it goes, so a loop of calls inside one native frame holds no references.
class StaticMethod {
  public:
    // On failure logs "<file> <line>: error to get methodInfo" and clears the Java exception the
    // failed lookup left pending; ok() is false then and nothing may be called.
    StaticMethod(CallSite site, const char* className, const char* name, const char* signature);
    ~StaticMethod();
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    bool ok() const { return method_ != nullptr; }
    JNIEnv* env() const { return env_; }

    // Calls the method (ok() must hold). An exception the Java side throws is logged and cleared:
    // the game goes on as if the call had returned.
    template <class... Args>
    void callVoid(Args... args) const {
        env_->CallStaticVoidMethod(class_, method_, args...);
        clearThrown();
    }

  private:
    void clearThrown() const;

    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
    const char* name_;
};

}  // namespace jni
