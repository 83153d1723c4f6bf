#pragma once

// Dresses a character model. The model's template lists every part it can wear; the swapper
// keeps, per slot key, the part worn there. Putting a part on takes off whatever shares a
// slot with it, binds the new part to the model's own bones by name, hangs anchored parts on
// the anchors other parts offer, colours it, and refills emptied slots with the defaults.
// On top of that it applies and reports whole appearances.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "avatars/PartConfig.h"
#include "avatars/records/CharacterPartSelection.h"
#include "avatars/records/CustomizationHelper.h"
#include "engine/scene/Component.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace tolvan {

namespace engine {
class Dropdown;
class RectTransform;
class Renderer;
class Transform;
}
class CustomizationDesc;
class FarmerView;
class INamePlate;
class SkinColorInfo;

enum class SkinSwapperCustomizationShaderId : int32_t { Unknown = 0, UvTransformedDecal = 1 };
enum class BodyPart : int32_t { Unknown = 0, Eyes = 1, Mouth = 2, Hair = 3, Skin = 4 };

// Whoever shows the mesh of a character re-measures it one frame after its looks changed.
class IDelayedMeshUpdate {
public:
    virtual ~IDelayedMeshUpdate() = default;
    virtual std::function<void()>& OnDelayedMeshUpdate() = 0;
};

class SkinSwapper : public engine::Component, public IDelayedMeshUpdate {
public:
    static void RegisterType();

    SkinSwapper() = default;
    // A copy (of a live model) takes the template settings only: its indices would point
    // into the original's part list, and what it wears is worked out when it wakes.
    SkinSwapper(const SkinSwapper& other);
    SkinSwapper& operator=(const SkinSwapper& other);

    std::function<void()>& OnDelayedMeshUpdate() override { return onDelayedMeshUpdate; }

    // -1 keeps the template's layers; otherwise every part made from now on takes it.
    int32_t layerToUse = -1;
    std::vector<PartConfig> configs;
    std::vector<std::string> defaultKeys;
    std::vector<std::string> defaultMaleKeys;
    std::vector<std::string> defaultFemaleKeys;

    // How a part desc id becomes its record; the design database unless a caller gives
    // another source.
    std::function<std::shared_ptr<const CustomizationDesc>(int32_t)> descLookup;
    // The colour table; the visual database's, read when the swapper wakes.
    std::shared_ptr<const SkinColorInfo> colorTable;
    // The visual database's colour table; none before it is up.
    static std::shared_ptr<const SkinColorInfo> VisualDBColorTable();

    void Awake() override;

    // Appearance as a whole.
    void SetCurrentCustomization(const CharacterPartSelection& newCustomization);
    CharacterPartSelection GetCurrentCustomization() const;
    static void SubmitCustomization(const CharacterPartSelection& curSelection, bool isPermanent);

    // Parts.
    void PickPart(const PartConfig& config);
    void PickPart(const std::string& key);
    void PickPart(int32_t partDescId);
    void PickDefault(const std::string& key);
    std::set<std::string> RemovePart(const PartConfig& config);
    void RemovePart(const std::string& key);
    const PartConfig* GetConfig(const std::string& key) const;
    const std::map<std::string, CurrentSkin>& GetCurrentVisualSelection() const { return currentSelection; }
    void ApplyMaleDefault();
    void ApplyFemaleDefault();

    // Colours and decals.
    void SetColors(int32_t skinColor, int32_t hairColor);
    int32_t GetSkinColor() const { return skinColor; }
    int32_t GetHairColor() const { return hairColor; }
    void SetEyeConfig(const EyeConfig& config);
    void SetMouthConfig(const MouthConfig& config);
    const EyeConfig& GetEyeConfig() const { return eyeConfig; }
    const MouthConfig& GetMouthConfig() const { return mouthConfig; }
    static bool TryGetCustomizationShaderId(const engine::Renderer& renderer, int32_t& id);
    static bool TryGetBodyPartId(const engine::Renderer& renderer, int32_t& id);
    bool HasActiveCustomizationShader(SkinSwapperCustomizationShaderId shaderId, BodyPart bodyPart) const;

    // Random appearance: the same seed on the same model gives the same look. The draws come
    // from a generator of the call's own, so nobody else's random sequence moves.
    void RandomizeCustomization();
    void RandomizeCustomization(int32_t seed, const std::vector<int32_t>* customizationBlacklist,
                                const CustomizationChances* chances);
    static std::vector<const PartConfig*> FilterPartlist(const std::vector<const PartConfig*>& parts,
                                                         const std::vector<int32_t>* blackListedDescIds);

    // Dress-change effect: the puff at the new part (the visual database's when none is
    // given) and the equip animation of its category.
    engine::Vector3 GetDressCenterPosition(const PartConfig& config) const;
    void PlayDressChangeEffect(const PartConfig& config);
    void PlayDressChangeEffect(const PartConfig& config, const engine::Template* effect);
    static constexpr int FullscreenUILayer = 13;
    static constexpr int CameraCaptureCustomization = 16;

    // Shown in the editor only; nothing reads it.
    bool WasCombined = false;

    // The farmer's name plate: the template the character template (or, lacking one, the
    // window manager) gives, and once made, its instance under the swapper. A swapper keeps
    // one plate; the display calls do nothing before it exists.
    engine::Template namePlatePrefab;
    engine::Handle<INamePlate> namePlate;
    void CreateNamePlate(FarmerView& farmer);
    void SetDisplayName(const std::string& name);
    void SetDisplayNameVisible(bool visible);
    void SetDisplayLevel(int level);

    // The wardrobe is a scene of its own, loaded beside the current one.
    static constexpr const char* FinalUISceneName = "CharacterUI";
    void CreateFinalUI();

    // Authoring steps of the character templates; a running client has nothing to do there.
    void AddAnimator() {}
    static void SetFallback(SkinSwapper&) {}
    static void SetMaleDefault(SkinSwapper&) {}
    static void SetFemaleDefault(SkinSwapper&) {}
    static void SaveSetup(SkinSwapper&, const std::vector<std::string>&, bool /*allowMultiPart*/) {}
    void CheckStandaloneScene() {}

    // "hair Hair_Short (150020), body Body_Shirt (150030), skin 1, hair colour 2".
    std::string DescribeWorn() const;

    engine::Transform* Bone(const std::string& name) const;

    // The developer panel, set on development templates only: a dropdown per slot key to try
    // the parts on. While `UI` is set the swapper builds it under `UI` when it wakes, and the
    // slots a part frees stay empty, so that each dropdown shows what is really worn.
    engine::Handle<engine::RectTransform> UI;
    engine::Template uiPrefab;
    engine::Template dropdownPrefab;
    // Without `UI` the panel comes from `uiPrefab` under the swapper (shown again when it
    // exists), and its button hands the worn appearance to `onFinish`.
    void CreateUI(std::function<void(const CharacterPartSelection&)> onFinish = nullptr);
    static constexpr const char* RemoveOption = "Remove";

private:
    void AddDropdown(engine::Transform* parent, const std::string& key);
    // The dropdown of each key the part takes shows it, without choosing anything.
    void ShowInDropdowns(const PartConfig& config);

    void IndexParts();
    void CollectBones(engine::Transform* transform);
    engine::GameObject* Instantiated(const engine::Template& source, engine::Transform* parent);
    void BindBones(engine::GameObject& part, const PartConfig& config);
    void SetToAnchor(const CurrentSkin& cur);
    void ColourPart(engine::GameObject& part) const;
    template <typename F>
    void ForEachDecal(BodyPart bodyPart, F&& apply) const;

    std::function<void()> onDelayedMeshUpdate;
    engine::Handle<engine::GameObject> myUIObj;
    std::map<std::string, engine::Handle<engine::Dropdown>> dropMap;
    std::map<std::string, std::function<void(int)>> dropListeners;
    std::map<std::string, std::vector<const PartConfig*>> partConfigs;
    std::map<std::string, const PartConfig*> mapConfigs;
    std::map<std::string, const PartConfig*> defaultConfigs;
    std::map<std::string, engine::Handle<engine::Transform>> bones;
    std::map<std::string, const AnchorTransform*> currentAvailableAnchorTransformMap;
    std::map<std::string, CurrentSkin> currentPartsNeedingAnchorMap;
    std::map<std::string, CurrentSkin> currentSelection;
    int32_t skinColor = 0;
    int32_t hairColor = 0;
    EyeConfig eyeConfig;
    MouthConfig mouthConfig;
};

}  // namespace tolvan
