#pragma once

// A wearable part as the character model's template lists it: which slots it takes, the
// renderer or anchored object it brings, and the anchors it offers to others while worn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace tolvan {

class CustomizationDesc;

// Where an anchored object hangs relative to a bone of the model: the bone's name (the
// anchor transform's parent in the offering part) and the anchor's local placement.
class AnchorTransform {
public:
    std::string parentName;
    engine::Vector3 localPosition{0.0f, 0.0f, 0.0f};
    engine::Quaternion localRotation = engine::Quaternion::identity;
    engine::Vector3 localScale{1.0f, 1.0f, 1.0f};
};

class PartAnchor {
public:
    std::string part;
    AnchorTransform transform;
};

class PartConfig {
public:
    std::string prefabName;
    int32_t descId = 0;
    std::vector<std::string> parts;
    // The part's object, its root carrying the part's renderer.
    engine::Template skin;
    bool needAnchor = false;
    engine::Template anchorPrefab;
    std::string anchorKey;
    std::vector<PartAnchor> anchors;

    const std::string& GetCategoryKey() const;
    const std::string& GetKey() const { return prefabName; }
    // The slot keys joined with "-", worked out on the first call and kept.
    const std::string& GetPartsKeys() const;
    std::shared_ptr<const CustomizationDesc> GetCustomizationDesc() const;
    // The own farmer's part for the record, or none (logged).
    static const PartConfig* GetFromCustomizationDesc(const CustomizationDesc& customizationDesc);

private:
    mutable std::string cachedPartsKey;
    mutable bool partsKeyCached_ = false;
};

// A worn part: its instance and its configuration.
class CurrentSkin {
public:
    engine::Handle<engine::GameObject> obj;
    const PartConfig* config = nullptr;
};

}  // namespace tolvan
