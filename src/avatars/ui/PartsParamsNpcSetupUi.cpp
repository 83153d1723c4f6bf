/*
 * Turns the eye or mouth placement held by a SkinSwapper into a row of sliders and writes each
 * movement back. Selecting a tab discards the old sliders, picks the body part from the tab's name
 * and, if the swapper has the needed shader active there, builds a slider for each named
 * parameter. Two constant tables tie the names to the config members, and the getters, setters and
 * slider labels all work from them. The sliders vector holds Handles, so a slider destroyed
 * elsewhere is simply skipped when the row is cleared.
 */
#include "avatars/ui/PartsParamsNpcSetupUi.h"

#include <array>
#include <utility>

#include "avatars/SkinSwapper.h"
#include "avatars/ui/ArtistsSettingsPartsParamsSliderUi.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

// The parameters in the order the sliders show them.
template <class Config>
using Parameters = std::array<std::pair<const char*, float Config::*>, 4>;

// Each name is both the slider's label and the key for finding the member again. A new parameter
// needs a row here and a larger array size in Parameters, which both tables share.
constexpr Parameters<EyeConfig> kEyeParameters{{{"eyeDistance01", &EyeConfig::eyeDistance01},
                                                {"eyeHeight01", &EyeConfig::eyeHeight01},
                                                {"eyeSize01", &EyeConfig::eyeSize01},
                                                {"eyeRotation01", &EyeConfig::eyeRotation01}}};
constexpr Parameters<MouthConfig> kMouthParameters{{{"mouthX01", &MouthConfig::mouthX01},
                                                    {"mouthSize01", &MouthConfig::mouthSize01},
                                                    {"mouthRotation01", &MouthConfig::mouthRotation01},
                                                    {"mouthY01", &MouthConfig::mouthY01}}};

template <class Config>
float Member(const Config& config, const Parameters<Config>& table, std::string_view name, const char* typeName) {
    // The table is searched from the start and the member pointer of the matching row is read on
    // the given config. Comparing a string_view with the key compares characters, not addresses.
    for (const auto& [key, member] : table)
        if (name == key) return config.*member;
    engine::Debug::LogWarning("fieldName " + std::string(name) + " not found on obj: " + typeName);
    // A value outside the sliders' 0 to 1 range, so a failed lookup cannot be mistaken for a real
    // position.
    return -1.0f;
}

template <class Config>
void SetMember(Config& config, const Parameters<Config>& table, std::string_view name, float value,
               const char* typeName) {
    for (const auto& [key, member] : table)
        if (name == key) {
            config.*member = value;
            // Leaving here keeps a successful write from reaching the warning, which is meant for
            // names without a row.
            return;
        }
    engine::Debug::LogWarning("fieldName " + std::string(name) + " not found on obj: " + typeName);
}

// The names come out in table order, which becomes the order of the sliders, and each one is
// logged on the way.
template <class Config>
std::vector<std::string> Names(const Parameters<Config>& table) {
    std::vector<std::string> names;
    for (const auto& entry : table) {
        engine::Debug::Log(std::string("Found float: ") + entry.first);
        names.emplace_back(entry.first);
    }
    return names;
}

}  // namespace

void PartsParamsNpcSetupUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        ArtistsSettingsPartsParamsSliderUi::RegisterType();
        engine::TypeRegistry::Register<PartsParamsNpcSetupUi>("Tolvan.PartsParamsNpcSetupUi")
            .Base<BaseUi>()
            .Field("slidersRoot", &PartsParamsNpcSetupUi::slidersRoot)
            .Field("paramsSliderPrototype", &PartsParamsNpcSetupUi::paramsSliderPrototype)
            .Field("txtNoCustomizableShader", &PartsParamsNpcSetupUi::txtNoCustomizableShader)
            .Field("swapper", &PartsParamsNpcSetupUi::swapper);
        return true;
    }();
    (void)registered;
}

std::vector<std::string> PartsParamsNpcSetupUi::ParameterNames(const EyeConfig&) { return Names(kEyeParameters); }
std::vector<std::string> PartsParamsNpcSetupUi::ParameterNames(const MouthConfig&) { return Names(kMouthParameters); }
float PartsParamsNpcSetupUi::GetParameter(const EyeConfig& config, std::string_view name) {
    return Member(config, kEyeParameters, name, "EyeConfig");
}
float PartsParamsNpcSetupUi::GetParameter(const MouthConfig& config, std::string_view name) {
    return Member(config, kMouthParameters, name, "MouthConfig");
}
void PartsParamsNpcSetupUi::SetParameter(EyeConfig& config, std::string_view name, float value) {
    SetMember(config, kEyeParameters, name, value, "EyeConfig");
}
void PartsParamsNpcSetupUi::SetParameter(MouthConfig& config, std::string_view name, float value) {
    SetMember(config, kMouthParameters, name, value, "MouthConfig");
}

void PartsParamsNpcSetupUi::HandleTabSelected(const std::string& tabString) {
    engine::Debug::Log("Tab selected: " + tabString);
    // The row is always emptied first, even when the new tab has no parameters, so sliders of two
    // tabs never mix. Detaching takes a slider out of the layout root at once, whenever its
    // destruction takes effect.
    for (const auto& slider : sliders)
        if (ArtistsSettingsPartsParamsSliderUi* live = slider.Get()) {
            live->transform()->SetParent(nullptr);
            engine::Object::Destroy(live->gameObject());
        }
    sliders.clear();
    // The tab is matched by a case-sensitive substring, and eyes are tested first. A name
    // containing "beard" leads to the mouth's parameters, while one such as "hair" matches nothing
    // and only shows the notice.
    if (tabString.find("eyes") != std::string::npos) ShowEyeParameters();
    else if (tabString.find("mouth") != std::string::npos || tabString.find("beard") != std::string::npos)
        ShowMouthParameters();
    else if (engine::GameObject* text = txtNoCustomizableShader.Get()) text->SetActive(true);
}

ArtistsSettingsPartsParamsSliderUi* PartsParamsNpcSetupUi::AddSlider(const std::string& name, float value) {
    ArtistsSettingsPartsParamsSliderUi* prototype = paramsSliderPrototype.Get();
    engine::Transform* root = slidersRoot.Get();
    // Without a prototype or a root nothing is created, and the caller must expect null.
    if (prototype == nullptr || root == nullptr) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(prototype->gameObject(), root);
    // Activated explicitly, so a prototype that is kept inactive still yields visible sliders.
    copy->SetActive(true);
    auto* slider = copy->GetComponent<ArtistsSettingsPartsParamsSliderUi>();
    if (slider == nullptr) return nullptr;
    if (slider->SliderLabel) slider->SliderLabel->SetText(name);
    if (engine::Slider* control = slider->Slider.Get()) {
        // The range is set before the value, so the value is placed within 0 to 1 and not within
        // the prototype's own limits.
        control->SetMinValue(0.0f);
        control->SetMaxValue(1.0f);
        // Set without notification: showing the current placement must not count as the artist
        // changing it.
        control->SetValueWithoutNotify(value);
    }
    sliders.emplace_back(slider);
    return slider;
}

template <class Config>
void PartsParamsNpcSetupUi::ShowParameters(BodyPart bodyPart, const Config& (SkinSwapper::*read)() const,
                                           void (SkinSwapper::*apply)(const Config&)) {
    SkinSwapper* target = swapper.Get();
    // The swapper is tested first, as the shader query needs it. Both conditions must hold, or the
    // tab shows the notice and no sliders.
    const bool adjustable =
        target != nullptr && target->HasActiveCustomizationShader(SkinSwapperCustomizationShaderId::UvTransformedDecal,
                                                                  bodyPart);
    // Written in both cases, so a notice left by an earlier tab disappears once an adjustable part
    // is shown.
    if (engine::GameObject* text = txtNoCustomizableShader.Get()) text->SetActive(!adjustable);
    if (!adjustable) return;
    // A copy, so all sliders start from one snapshot even though the getter returns a reference
    // into the swapper.
    const Config current = (target->*read)();
    const engine::Handle<SkinSwapper> live(target);
    // The type of current selects the eye or mouth overload, which lets this one template serve
    // both parts.
    for (const std::string& name : ParameterNames(current)) {
        ArtistsSettingsPartsParamsSliderUi* slider = AddSlider(name, GetParameter(current, name));
        if (slider == nullptr || !slider->Slider) continue;
        // The whole placement goes back, so the decal moves at once.
        slider->Slider->onValueChanged.AddListener([live, name, read, apply](float value) {
            SkinSwapper* s = live.Get();
            if (s == nullptr) return;
            // The config is read again at each movement instead of captured. If eyeSize01 goes to
            // 0.7 and eyeHeight01 is moved next, the second write still carries 0.7, whereas the
            // snapshot would have put the old size back.
            Config config = (s->*read)();
            SetParameter(config, name, value);
            (s->*apply)(config);
        });
    }
}

void PartsParamsNpcSetupUi::ShowEyeParameters() {
    // The body part, getter and setter must belong to the same config, since the shader check uses
    // the first and the sliders use the other two.
    ShowParameters<EyeConfig>(BodyPart::Eyes, &SkinSwapper::GetEyeConfig, &SkinSwapper::SetEyeConfig);
}

void PartsParamsNpcSetupUi::ShowMouthParameters() {
    ShowParameters<MouthConfig>(BodyPart::Mouth, &SkinSwapper::GetMouthConfig, &SkinSwapper::SetMouthConfig);
}

}  // namespace tolvan
