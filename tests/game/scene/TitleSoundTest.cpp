// The title's first frame loads the save and applies its sound switches before the music
// starts: switched off, not a moment of music or a click is heard.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "scene/LayerLogo.h"
#include "tools/uiRms.h"

namespace {

using TitleSoundTest = SceneFixture;

TEST_F(TitleSoundTest, SavedSoundSwitchesHoldFromTheTitlesFirstFrame) {
    const struct {
        const char* name;
        bool music, effects;
        float volume;
    } cases[] = {
        {"both on", true, true, 1.0f},
        {"music off", false, true, 0.0f},
        {"effects off", true, false, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uiData::C_OnOff[uiData::MUSIC] = c.music;
        uiData::C_OnOff[uiData::SOUND] = c.effects;
        uiRms::writeRMS();
        // A new launch: the store and the sound helper are made afresh by the title.
        uiData::resetForTests();
        MusicHelper::purgeShared();
        audio->musicVolume = 1.0f;
        engine::Director::getInstance()->replaceScene(LayerLogo::createScene());
        frames(1);
        EXPECT_FALSE(audio->music.empty()) << "the title starts its music";
        EXPECT_EQ(audio->musicVolume, c.volume);
        EXPECT_EQ(MusicHelper::shared()->getm_bPlayEffect(), c.effects);
    }
}

}  // namespace
