// The library's entry points for the Android host: the load hook the VM calls on System.load,
// and the application-init hook the host activity's native glue calls once before the first
// frame (with the JNI environment of its thread).
#pragma once

#include <jni.h>

extern "C" {

// Keeps the VM for every later call into Java; reports JNI 1.4.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// Creates the one GameApplication, never deleted, after seeding the random numbers, starting
// the clock on real time and installing the Android backends (the JNI SDK bridge, silent audio).
// The host then launches it through the application interface. A second call changes nothing.
JNIEXPORT void klondike_app_init(JNIEnv* env);
}
