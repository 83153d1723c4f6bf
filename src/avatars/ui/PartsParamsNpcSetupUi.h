#pragma once

// The artists' window of eye and mouth placement: the tab's parameters as 0..1 sliders that
// re-place the decal at once. Only a part with an adjustable decal shader has any.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

namespace engine {
class Transform;
}
enum class BodyPart : int32_t;
class ArtistsSettingsPartsParamsSliderUi;
class EyeConfig;
class MouthConfig;
class SkinSwapper;

class PartsParamsNpcSetupUi : public BaseUi {
public:
    static void RegisterType();

    engine::Handle<engine::Transform> slidersRoot;
    engine::Handle<ArtistsSettingsPartsParamsSliderUi> paramsSliderPrototype;
    engine::Handle<engine::GameObject> txtNoCustomizableShader;
    engine::Handle<SkinSwapper> swapper;

    void SetSwapper(SkinSwapper* target) { swapper = engine::Handle<SkinSwapper>(target); }
    void HandleTabSelected(const std::string& tabString);

    // Parameters by name: an unknown name logs a warning, reads as -1 and writes nothing.
    static std::vector<std::string> ParameterNames(const EyeConfig& config);
    static std::vector<std::string> ParameterNames(const MouthConfig& config);
    static float GetParameter(const EyeConfig& config, std::string_view name);
    static float GetParameter(const MouthConfig& config, std::string_view name);
    static void SetParameter(EyeConfig& config, std::string_view name, float value);
    static void SetParameter(MouthConfig& config, std::string_view name, float value);

    std::vector<engine::Handle<ArtistsSettingsPartsParamsSliderUi>> Sliders() const { return sliders; }

private:
    void ShowEyeParameters();
    void ShowMouthParameters();
    template <class Config>
    void ShowParameters(BodyPart bodyPart, const Config& (SkinSwapper::*read)() const,
                        void (SkinSwapper::*apply)(const Config&));
    ArtistsSettingsPartsParamsSliderUi* AddSlider(const std::string& name, float value);

    std::vector<engine::Handle<ArtistsSettingsPartsParamsSliderUi>> sliders;
};

}  // namespace tolvan
