#pragma once

// A mixer with named groups and exposed parameters in dB. The game's mixer exposes
// "EffectsVolume" and "MusicVolume"; their defaults are what the mixer was created with,
// and ClearFloat returns a parameter to its default. -80 dB is silence.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tolvan::engine {

class AudioMixer;

class AudioMixerGroup {
public:
    std::string name;
    const AudioMixer* audioMixer = nullptr;
};

class AudioMixer {
public:
    static constexpr float SilenceDb = -80.0f;

    // Groups by name ("Master" comes first if not named) and exposed parameters with their
    // defaults.
    static std::shared_ptr<AudioMixer> Create(std::string name, const std::vector<std::string>& groupNames,
                                              const std::map<std::string, float>& exposedDefaults);
    // The mixer the app's sounds go through, made on first use with the groups "Master",
    // "effects" and "music" and the exposed "EffectsVolume" and "MusicVolume" at 0 dB.
    static std::shared_ptr<AudioMixer> Default();

    const std::string& name() const { return name_; }

    // False (and an error) for a parameter that is not exposed or a value that is not finite.
    bool SetFloat(const std::string& parameter, float valueDb);
    bool GetFloat(const std::string& parameter, float& valueDb) const;
    bool ClearFloat(const std::string& parameter);

    // The groups whose name contains `subPath` (all for an empty one).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& subPath) const;
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& groupName) const;

private:
    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float> defaults_;
    std::map<std::string, float> values_;
};

}  // namespace tolvan::engine
