#pragma once

// An object the mood shows, hides or fades: shown while the applied mood meets its show
// flags, faded in through a phase that meets its fade-in flags and out through one that
// meets its fade-out flags. It adapts when it is created (once the scene sync has completed)
// and whenever the applied mood changes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "world/records/LevelMood.h"

namespace tolvan {

namespace engine {
class Shader;
}
class AlphaControl;

class LevelMoodFilteredObject : public engine::Component {
public:
    static void RegisterType();

    // Every live filtered object, in order of creation.
    static std::vector<LevelMoodFilteredObject*> AllObjects;

    void Awake() override;
    void OnDestroy() override;

    // Equal for objects whose renderers may be combined: the three flag sets and the fade
    // shader's name.
    std::string GetConfigKey() const;
    void CopyValuesTo(LevelMoodFilteredObject& target) const;
    void AdaptToMood();
    void SetVisibility(float alpha);
    bool IsShownInMood(LevelMood mood) const;

    LevelMood MoodShowFlags = LevelMood::None;
    LevelMood MoodFadeInFlags = LevelMood::None;
    LevelMood MoodFadeOutFlags = LevelMood::None;
    std::shared_ptr<engine::Shader> customAlphaFadeShader;
    std::optional<float> _alpha;
    engine::Handle<AlphaControl> alphaControl;
};

}  // namespace tolvan
