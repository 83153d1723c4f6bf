#pragma once

// Design data for the character windows over the small swapper rig: the farmer record's
// model is the rig, its parts have records with their categories, and the character-creation
// record names the gender defaults, the creation parts and the ready-made characters.

#include <memory>
#include <string>
#include <vector>

#include "avatars/records/CustomizationDesc.h"
#include "avatars/records/FarmerDesc.h"
#include "support/SwapperRig.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/CharacterCreationDesc.h"

namespace tolvan::testing {

inline void RegisterCustomization(DesignDB& db, int32_t id, const std::string& prefab, const std::string& category) {
    auto desc = std::make_shared<CustomizationDesc>();
    desc->id = id;
    desc->PrefabName = prefab;
    desc->categoryKey = category;
    db.Register(desc);
}

// The presets: `males` of n are male, in order, with skin i and hair i.
inline std::shared_ptr<CharacterCreationDesc> RegisterCharacterWindowRig(const std::vector<bool>& presetIsMale = {true,
                                                                                                                 false}) {
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    auto farmer = std::make_shared<FarmerDesc>();
    farmer->id = db.designDbConstants().playerDescId;
    farmer->Model = engine::Template(SwapperRigTree());
    db.Register(farmer);
    RegisterCustomization(db, 150010, "Hair_Long", "hair");
    RegisterCustomization(db, 150011, "Hair_Short", "hair");
    RegisterCustomization(db, 150020, "Hat_Cap", "hat");
    RegisterCustomization(db, 150030, "Body_Shirt", "body");
    RegisterCustomization(db, 150031, "Body_Dress", "body");
    RegisterCustomization(db, 150060, "Head_Round", "head");
    RegisterCustomization(db, 150050, "Glasses_Round", "eye");
    RegisterCustomization(db, 150070, "Face_Eyes", "eyes");
    // A record whose part the model lacks.
    RegisterCustomization(db, 150099, "Beard_Missing", "beard");

    auto creation = std::make_shared<CharacterCreationDesc>();
    creation->id = db.designDbConstants().characterCustomizationDescId;
    creation->defaultFemaleCustomization = {150010, 150030};
    creation->defaultMaleCustomization = {150011, 150031};
    creation->defaultMaleEyeConfig.eyeSize01 = 0.3f;
    creation->defaultFemaleEyeConfig.eyeSize01 = 0.7f;
    creation->characterCreationParts = {150010, 150011, 150020, 150050, 150070, 150060, 150099, 150123};
    for (std::size_t i = 0; i < presetIsMale.size(); ++i)
        creation->characterSelectionConfigs.push_back(
            CharacterSelectionConfig{presetIsMale[i], static_cast<int32_t>(i % 2), static_cast<int32_t>(i % 3)});
    db.Register(creation);
    return creation;
}

}  // namespace tolvan::testing
