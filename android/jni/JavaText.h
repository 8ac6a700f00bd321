// Text between the game (UTF-8) and Java strings (UTF-16 inside, "modified UTF-8" at the JNI
// byte interface, which differs from UTF-8 for U+0000 and for characters beyond U+FFFF).
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace jni {

// Standard UTF-8 of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);
// Modified UTF-8 of UTF-8 text, fit for NewStringUTF: U+0000 as C0 80, characters beyond
// U+FFFF as two encoded surrogates, each malformed byte as U+FFFD.
std::string utf8ToModifiedUtf8(std::string_view text);

// The Java string as UTF-8; a null string is empty text.
std::string toUtf8(JNIEnv* env, jstring text);
// A new local Java string of UTF-8 text; null (with nothing pending) if the VM is out of memory.
jstring newStringUtf(JNIEnv* env, std::string_view text);

}  // namespace jni
