// The game's one way to sound: the looping background music and the short effects, gated by
// the two sound switches of the settings.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

class MusicHelper {
  public:
    // What playEffect answers when nothing was started.
    static constexpr unsigned kNoEffect = engine::AudioEngine::kNoEffect;

    static MusicHelper* shared();
    // Ends the singleton, which also shuts the audio engine down; shared() makes a new one.
    static void purgeShared();

    virtual ~MusicHelper();

    virtual bool getm_bPlayMusic() { return m_bPlayMusic; }
    virtual void setm_bPlayMusic(bool on) { m_bPlayMusic = on; }
    virtual bool getm_bPlayEffect() { return m_bPlayEffect; }
    virtual void setm_bPlayEffect(bool on) { m_bPlayEffect = on; }

    // Takes the music and sound switches from the store (music off silences it at once, on
    // brings the volume back). Called by the title once the store is loaded, before its music
    // starts, and by the settings on every toggle.
    void applySettings();

    void loadCOMMONEffect();
    // Replaces the music; the same file again starts it from the beginning.
    void playMusic(const std::string& file, bool loop);
    // The audio engine's id of the effect, or kNoEffect when effects are off.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);

    void loadMusic(const std::string& file);
    void unLoadMusic();
    void pauseMusic();
    void resumeMusic();

    const std::vector<std::string>& getCommonEffects() const { return commonEffects; }

  private:
    MusicHelper();
    // The file's full path through the search paths; a name that cannot be found is handed
    // on unchanged (and reported once) so that a silent backend still sees what was asked.
    std::string fullPath(const std::string& file);
    void applyMusicVolume();

    bool m_bPlayMusic = true;
    bool m_bPlayEffect = true;
    std::vector<std::string> commonEffects;
    std::set<std::string> reportedMissing_;
};
