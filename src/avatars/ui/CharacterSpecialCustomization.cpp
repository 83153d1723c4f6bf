/*
 * Turns the two gender toggles and the row of skin swatches into changes on the preview's swapper.
 * Setup stores the swapper, works out which default parts make up each gender, and attaches the
 * listeners that later apply them. Picking a gender also tells the owner through its callback,
 * while picking a skin tone changes only the swapper.
 */
#include "avatars/ui/CharacterSpecialCustomization.h"

#include <algorithm>

#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/ui/CharacterPreviewParts.h"
#include "avatars/ui/ColorToneToggle.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/BaseUi.h"
#include "world/design/DesignDB.h"
#include "world/records/CharacterCreationDesc.h"

namespace tolvan {

void CharacterSpecialCustomization::RegisterType() {
    static const bool registered = [] {
        // The swatch type has to be known too, since the row's template carries one.
        ColorToneToggle::RegisterType();
        using C = CharacterSpecialCustomization;
        engine::TypeRegistry::Register<C>("Tolvan.CharacterSpecialCustomization")
            .Base<engine::Component>()
            .Field("categories", &C::categories)
            .Field("charactersToggleGroup", &C::charactersToggleGroup)
            .Field("femaleItemToggleUi", &C::femaleItemToggleUi)
            .Field("maleItemToggleUi", &C::maleItemToggleUi)
            .Field("colorToneToggleGroup", &C::colorToneToggleGroup)
            .FieldWith("colorToneTogglePrefab", CharacterPreviewParts::TemplateField(&C::colorToneTogglePrefab));
        return true;
    }();
    (void)registered;
}

// Meant to run once per panel: it adds listeners to the gender toggles and removes none, so a
// second call would apply each choice twice.
void CharacterSpecialCustomization::Setup(SkinSwapper* target, std::function<void()> genderChanged) {
    // Stored first, because the set-up steps below read the swapper from the field and do nothing
    // while it is null.
    swapper = engine::Handle<SkinSwapper>(target);
    onGenderChanged = std::move(genderChanged);
    DesignDB* db = BaseUi::GetDesignDb();
    const auto creation = db != nullptr ? db->CharacterCreationDesc() : nullptr;
    if (creation == nullptr) {
        engine::Debug::LogError("CharacterSpecialCustomization: no character-creation record, no genders to offer");
        return;
    }
    engine::ToggleGroup* group = charactersToggleGroup.Get();
    // Both toggles may have to start off, when the preview wears neither gender's parts in full,
    // so the group permits that while they join. It is barred again afterwards, so a tap on the
    // chosen gender cannot clear it.
    if (group != nullptr) group->allowSwitchOff = true;
    SetupGender(femaleItemToggleUi.Get(), EyeConfig::FemaleDefaultConfig(), MouthConfig::FemaleDefaultConfig(),
                creation->defaultFemaleCustomization);
    SetupGender(maleItemToggleUi.Get(), EyeConfig::MaleDefaultConfig(), MouthConfig::MaleDefaultConfig(),
                creation->defaultMaleCustomization);
    if (group != nullptr) group->allowSwitchOff = false;
    SetupColorToggles();
}

std::vector<int32_t> CharacterSpecialCustomization::GenderIds(const std::vector<int32_t>& customizationDescs) const {
    std::vector<int32_t> ids;
    const SkinSwapper* target = swapper.Get();
    // Categories are known only through the swapper's record lookup; without one the result is
    // empty.
    if (target == nullptr || !target->descLookup) return ids;
    for (const int32_t id : customizationDescs) {
        const auto desc = target->descLookup(id);
        if (desc == nullptr) continue;
        // With the category "head" and ids 10, 11 and 12, of which only 11 is a head part, the
        // result is {11}. Ids without a record are dropped.
        for (const std::string& category : categories)
            if (desc->categoryKey == category) ids.push_back(id);
    }
    return ids;
}

void CharacterSpecialCustomization::SetupGender(engine::Toggle* toggle, const EyeConfig& eyeConfig,
                                                const MouthConfig& mouthConfig,
                                                const std::vector<int32_t>& customizationDescs) {
    SkinSwapper* target = swapper.Get();
    if (toggle == nullptr || target == nullptr) return;
    const std::vector<int32_t> ids = GenderIds(customizationDescs);
    const std::vector<int32_t> worn = target->GetCurrentCustomization().partIds;
    // On only when every part is worn: ids {11, 14} against worn {11, 20} gives off. An empty id
    // list gives on, as all_of is true for an empty range.
    const bool wearsAll = std::all_of(ids.begin(), ids.end(), [&](int32_t id) {
        return std::find(worn.begin(), worn.end(), id) != worn.end();
    });
    // State and group first: setting up applies nothing.
    toggle->SetIsOnWithoutNotify(wearsAll);
    toggle->SetGroup(charactersToggleGroup.Get());
    const engine::Handle<CharacterSpecialCustomization> self(this);
    // The ids and both configs are captured by value, because the references passed in need not
    // outlive the set-up.
    toggle->onValueChanged.AddListener([self, ids, eyeConfig, mouthConfig](bool on) {
        CharacterSpecialCustomization* panel = self.Get();
        SkinSwapper* live = panel != nullptr ? panel->swapper.Get() : nullptr;
        // A change of gender can also report the toggle that goes off; only the one switched on
        // applies its parts.
        if (!on || live == nullptr) return;
        for (const int32_t id : ids) live->PickPart(id);
        live->SetEyeConfig(eyeConfig);
        live->SetMouthConfig(mouthConfig);
        // Called last, so the owner reads a swapper that already has the new parts, eyes and
        // mouth.
        if (panel->onGenderChanged) panel->onGenderChanged();
    });
}

void CharacterSpecialCustomization::SetupColorToggles() {
    engine::ToggleGroup* group = colorToneToggleGroup.Get();
    SkinSwapper* target = swapper.Get();
    if (group == nullptr || target == nullptr) return;
    // A table assigned before Setup is kept; the database's own is fetched only when there is
    // none.
    if (!colorSetup) colorSetup = SkinSwapper::VisualDBColorTable();
    // The skin group is element 0, so an empty table must stop here.
    if (!colorSetup || colorSetup->materialGroups.empty()) return;
    // Unlike the gender group, this one stays permissive. A swatch switched off reports nothing,
    // so the skin keeps its last tone.
    group->allowSwitchOff = true;
    const engine::Handle<SkinSwapper> live(target);
    // The hair keeps the colour it has when the skin is chosen, not the one it had at set-up.
    ColorToneToggle::BuildRow(*group, colorToneTogglePrefab, colorSetup->materialGroups[0],
                              [live](int32_t i) {
                                  if (SkinSwapper* s = live.Get()) s->SetColors(i, s->GetHairColor());
                              },
                              target->GetSkinColor());
}

}  // namespace tolvan
