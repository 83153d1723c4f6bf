/*
 * Defines what a swapper takes from its data and what it hands to a copy. RegisterType ties string
 * keys to the members of the swapper and its nested records, and the copy operations carry over
 * chosen set-up fields only. The two lists are separate: a new member is neither read nor copied
 * until it is added to the one that needs it.
 */
#include "avatars/SkinSwapper.h"
#include "avatars/records/SkinColorInfo.h"

#include <nlohmann/json.hpp>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

// The members first get their default values, then the assignment below fills in the set-up
// fields, so the list of copied fields stands in one place.
SkinSwapper::SkinSwapper(const SkinSwapper& other) : engine::Component(other) { *this = other; }

// Copies set-up, not the state of a dressed character: the worn selection, the dropdown maps and
// the name-plate handle stay as they are in the target. A copied plate handle would make
// CreateNamePlate find the source's plate and give it to the copy's farmer.
SkinSwapper& SkinSwapper::operator=(const SkinSwapper& other) {
    if (this == &other) return *this;
    engine::Component::operator=(other);
    layerToUse = other.layerToUse;
    configs = other.configs;
    defaultKeys = other.defaultKeys;
    defaultMaleKeys = other.defaultMaleKeys;
    defaultFemaleKeys = other.defaultFemaleKeys;
    descLookup = other.descLookup;
    colorTable = other.colorTable;
    namePlatePrefab = other.namePlatePrefab;
    return *this;
}

void SkinSwapper::RegisterType() {
    // A function-local static is initialised once, so repeated calls register nothing again.
    static const bool registered = [] {
        using engine::TypeRegistry;
        SkinColorInfo::RegisterType();
        TypeRegistry::Register<AnchorTransform>("Tolvan.AnchorTransform")
            .Field("parentName", &AnchorTransform::parentName)
            .Field("localPosition", &AnchorTransform::localPosition)
            .Field("localRotation", &AnchorTransform::localRotation)
            .Field("localScale", &AnchorTransform::localScale);
        TypeRegistry::Register<PartAnchor>("Tolvan.PartAnchor")
            .Field("part", &PartAnchor::part)
            .Field("transform", &PartAnchor::transform);
        TypeRegistry::Register<PartConfig>("Tolvan.PartConfig")
            .Field("prefabName", &PartConfig::prefabName)
            .Field("descId", &PartConfig::descId)
            .Field("parts", &PartConfig::parts)
            .FieldWith("skin", [](PartConfig& c, const nlohmann::json& j, engine::ReadContext& context) {
                // Template members are read through TemplateAsset with the read context instead of
                // a plain Field; the same holds for the other FieldWith entries.
                TemplateAsset::ReadField(c.skin, j, context);
            })
            .Field("needAnchor", &PartConfig::needAnchor)
            .FieldWith("anchorPrefab", [](PartConfig& c, const nlohmann::json& j, engine::ReadContext& context) {
                TemplateAsset::ReadField(c.anchorPrefab, j, context);
            })
            .Field("anchorKey", &PartConfig::anchorKey)
            .Field("anchors", &PartConfig::anchors);
        TypeRegistry::Register<SkinSwapper>("Tolvan.SkinSwapper")
            .Base<engine::Component>()
            .Field("configs", &SkinSwapper::configs)
            .Field("defaultKeys", &SkinSwapper::defaultKeys)
            .Field("defaultMaleKeys", &SkinSwapper::defaultMaleKeys)
            .Field("defaultFemaleKeys", &SkinSwapper::defaultFemaleKeys)
            .Field("UI", &SkinSwapper::UI)
            .FieldWith("uiPrefab", [](SkinSwapper& s, const nlohmann::json& j, engine::ReadContext& context) {
                TemplateAsset::ReadField(s.uiPrefab, j, context);
            })
            .FieldWith("dropdownPrefab", [](SkinSwapper& s, const nlohmann::json& j, engine::ReadContext& context) {
                TemplateAsset::ReadField(s.dropdownPrefab, j, context);
            })
            .FieldWith("namePlate", [](SkinSwapper& s, const nlohmann::json& j, engine::ReadContext& context) {
                // The key "namePlate" fills namePlatePrefab, the template, and not the namePlate
                // handle, which CreateNamePlate sets at run time.
                TemplateAsset::ReadField(s.namePlatePrefab, j, context);
            });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
