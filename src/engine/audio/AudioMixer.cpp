/*
 * Holds a mixer's groups and its exposed parameters, and logs each change made to a parameter. The
 * set of parameters is fixed in Create; later calls only change values, and an unknown name is
 * turned down.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/Log.h"
#include "engine/audio/AudioLog.h"

namespace tolvan::engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, const std::vector<std::string>& groupNames,
                                               const std::map<std::string, float>& exposedDefaults) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->name_ = std::move(name);
    std::vector<std::string> names = groupNames;
    // Added in front only when absent; a "Master" named further back keeps its place.
    if (std::find(names.begin(), names.end(), "Master") == names.end()) names.insert(names.begin(), "Master");
    for (const std::string& groupName : names) {
        auto group = std::make_shared<AudioMixerGroup>();
        group->name = groupName;
        // A plain pointer, since the mixer owns its groups and a shared one back would keep both
        // alive for good. It is good only while the mixer lives.
        group->audioMixer = mixer.get();
        mixer->groups_.push_back(std::move(group));
    }
    mixer->defaults_ = exposedDefaults;
    // Defaults and values start with the same keys, and no method adds or removes one; ClearFloat
    // relies on that.
    mixer->values_ = exposedDefaults;
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Default() {
    static const std::shared_ptr<AudioMixer> mixer =
        Create("Mixer", {"Master", "effects", "music"}, {{"EffectsVolume", 0.0f}, {"MusicVolume", 0.0f}});
    return mixer;
}

bool AudioMixer::SetFloat(const std::string& parameter, float valueDb) {
    auto it = values_.find(parameter);
    if (it == values_.end()) {
        Debug::LogErrorFormat("AudioMixer {}: no exposed parameter \"{}\"", name_, parameter);
        return false;
    }
    if (!std::isfinite(valueDb)) {
        Debug::LogErrorFormat("AudioMixer {}: \"{}\" cannot be set to {}", name_, parameter, valueDb);
        return false;
    }
    // Any finite value is stored as given, with no clamp at SilenceDb.
    it->second = valueDb;
    AudioLog::Record({AudioLogEntry::Kind::MixerSet, name_, parameter, valueDb});
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& valueDb) const {
    auto it = values_.find(parameter);
    // The caller's variable is left untouched when the parameter is unknown.
    if (it == values_.end()) return false;
    valueDb = it->second;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto it = values_.find(parameter);
    if (it == values_.end()) return false;
    // at cannot throw here, because a key found in values_ is also in defaults_.
    it->second = defaults_.at(parameter);
    AudioLog::Record({AudioLogEntry::Kind::MixerClear, name_, parameter, it->second});
    return true;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : groups_) {
        // The match is case-sensitive and may fall anywhere in the name; an empty text is found at
        // position 0 of each.
        if (group->name.find(subPath) != std::string::npos) found.push_back(group);
    }
    return found;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& groupName) const {
    for (const auto& group : groups_) {
        // Needs the whole name to match; of two groups with the same name the earlier is returned.
        if (group->name == groupName) return group;
    }
    return nullptr;
}

}  // namespace tolvan::engine
