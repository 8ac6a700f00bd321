// The phone's language, handed in by the host activity (at start and whenever the player
// changes it): used unless the player picked another in the game's settings.
#include <jni.h>

#include "JavaText.h"
#include "engine/core/FileUtils.h"
#include "engine/i18n/Translate.h"
#include "shell/LanguageChoice.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_android_client_Tavrin_setLanguage(JNIEnv* env, jclass,
                                                                  jstring languageTag) {
    const std::string root = engine::FileUtils::getInstance().getResourceRoot();
    engine::i18n::setCatalogFolders({root + "/res/locale"}, KLONDIKE_TEXT_DOMAIN);
    engine::i18n::setHostLanguages({engine::i18n::fromLanguageTag(jni::toUtf8(env, languageTag))});
    LanguageChoice::apply();
}
}
