#pragma once

// The wardrobe's gender and skin-tone panel. A gender is the set of "head" parts of the
// creation record's defaults together with that gender's eye and mouth placement; a skin
// tone is an index into the colour table's skin group. It works on the preview's swapper
// directly; the wardrobe decides what is later sent.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "avatars/records/EyeConfig.h"
#include "avatars/records/MouthConfig.h"
#include "avatars/records/SkinColorInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace tolvan {

class SkinSwapper;

class CharacterSpecialCustomization : public engine::Component {
public:
    static void RegisterType();

    std::vector<std::string> categories{"head"};
    engine::Handle<engine::ToggleGroup> charactersToggleGroup;
    engine::Handle<engine::Toggle> femaleItemToggleUi;
    engine::Handle<engine::Toggle> maleItemToggleUi;
    // The visual database's colour table unless set.
    std::shared_ptr<const SkinColorInfo> colorSetup;
    engine::Handle<engine::ToggleGroup> colorToneToggleGroup;
    engine::Template colorToneTogglePrefab;

    engine::Handle<SkinSwapper> swapper;
    std::function<void()> onGenderChanged;

    void Setup(SkinSwapper* swapper, std::function<void()> onGenderChanged);
    // The ids of the list whose records are of the panel's categories, once per category.
    std::vector<int32_t> GenderIds(const std::vector<int32_t>& customizationDescs) const;

private:
    void SetupGender(engine::Toggle* toggle, const EyeConfig& eyeConfig, const MouthConfig& mouthConfig,
                     const std::vector<int32_t>& customizationDescs);
    void SetupColorToggles();
};

}  // namespace tolvan
