#pragma once

// The window in which a new player shapes face and hair before naming the character: a
// rotatable preview, three tabs of styles (hair, eyes, mouth) pictured from the parts
// themselves, and rows of skin and hair swatches. Accept asks for the name, which leaves
// with the look; the window closes itself when the scene changes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "avatars/records/SkinColorInfo.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Easing.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "protocol/SetNameFailedResponseModule.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/WindowsStackManager.h"

namespace tolvan {

enum class BodyPart : int32_t;
class CharacterCreationCustomizationItemUi;
class CharacterNamePopupUi;
class CharacterPartSelection;
class CompanionDesc;
class CustomizationPartRenderer;
class PartConfig;
class RenderToTextureUi;
class SkinSwapper;
class TolvanButton;

class CharacterCreationUi : public BaseWindow {
public:
    static void RegisterType();
    static constexpr int32_t MalePartId = 150007;
    static constexpr int IconWidth = 284;
    static constexpr int IconHeight = 344;

    engine::Handle<engine::Toggle> toggleHair;
    engine::Handle<engine::Toggle> toggleEyes;
    engine::Handle<engine::Toggle> toggleMouth;
    engine::Handle<engine::GameObject> winContentHair;
    engine::Handle<engine::GameObject> winContentEyes;
    engine::Handle<engine::GameObject> winContentMouth;
    engine::Handle<engine::ToggleGroup> skinColorToneTogglesRoot;
    int32_t eyeStylesBrowseSteps = 5;
    engine::Handle<engine::GridLayoutGroup> eyeStylesGrid;
    engine::Handle<engine::ToggleGroup> eyeStylesTogglesRoot;
    engine::Ease mouthStylesBrowsingTween = engine::Ease::OutQuart;
    float browseTimeInSecs = 0.2f;
    int32_t mouthStylesBrowseSteps = 5;
    engine::Handle<engine::GridLayoutGroup> mouthStylesGrid;
    engine::Handle<engine::ToggleGroup> mouthStylesTogglesRoot;
    int32_t hairStylesBrowseSteps = 5;
    engine::Handle<engine::GridLayoutGroup> hairStylesGrid;
    engine::Handle<engine::ToggleGroup> hairStylesTogglesRoot;
    engine::Handle<engine::ToggleGroup> hairColorToneTogglesRoot;
    engine::Handle<engine::EventTrigger> charRotationEventTrigger;
    engine::Template swapperPrefab;
    engine::Handle<::tolvan::RenderToTextureUi> renderToTextureUi;
    engine::Handle<TolvanButton> btnAccept;
    engine::Handle<TolvanButton> btnClose;
    engine::Template colorToneTogglePrefab;
    // The visual database's colour table unless the template names one.
    std::shared_ptr<const SkinColorInfo> colorSetup;
    engine::Template customizationItemPrefab;
    // The texture of the no-hair item.
    std::string noHairIcon;
    std::shared_ptr<engine::RuntimeAnimatorController> characterAnimatorController;
    engine::Template dressFx;

    engine::Handle<SkinSwapper> swapper;
    int32_t skinColorIndex = -1;
    int32_t hairColorIndex = -1;
    std::shared_ptr<const CompanionDesc> selectedCompanionDesc;
    engine::Handle<CharacterNamePopupUi> characterNamePopupUi;
    std::shared_ptr<CustomizationPartRenderer> partRenderer;
    bool isFemale = false;
    MaterialGroup hairColorMaterialGroup;
    MaterialGroup skinColorMaterialGroup;
    int32_t eyesPageIndex = 0;
    int32_t mouthsPageIndex = 0;
    int32_t hairPageIndex = 0;
    int32_t runningTweenId = -1;
    float startupTime = 0.0f;

    // A new window from the popup template under the window manager, opened; what the
    // tutorial's creation step asks for. Null (logged) without manager or template.
    static CharacterCreationUi* CreateAndOpen();
    void Open() override;
    void Confirm();
    void SetupPlayer(const CharacterPartSelection* customizationParts);
    static std::string GetNameVerificationFailedText(protocol::SetNameFailedResponseModule::Reason reason);

    void ShowContent(BodyPart bodyPart);
    void SetSkinColor(int32_t i);
    void SetHairColor(int32_t i);
    void EquipItem(const PartConfig& config);
    // The prefab names a style tab starts with: the gender's defaults, then the creation
    // parts, each record once, of the given categories.
    static std::vector<std::string> GetStartCustomizationPrefabNames(bool isFemale,
                                                                     const std::vector<std::string>& categoryKeys,
                                                                     SkinSwapper* lookup);
    void RenderHairList();
    void RenderEyesList();
    void RenderMouthList();
    // Rebuilds a swatch row: the first five colours of the group, the preselected one on
    // (which applies it at once).
    void SetupColorToggles(engine::ToggleGroup* root, const MaterialGroup& group,
                           const std::function<void(int32_t)>& action, int32_t preselectedIndex);
    // Pages of a grid: ceil(children / columns / steps), at least one.
    static int32_t PageCount(int32_t children, int32_t columns, int32_t browseSteps);

    const std::vector<engine::Handle<CharacterCreationCustomizationItemUi>>& HairItems() const { return hairItems; }
    const std::vector<engine::Handle<CharacterCreationCustomizationItemUi>>& EyeItems() const { return eyeItems; }
    const std::vector<engine::Handle<CharacterCreationCustomizationItemUi>>& MouthItems() const { return mouthItems; }

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Items = std::vector<engine::Handle<CharacterCreationCustomizationItemUi>>;
    void ClearItems(Items& items, engine::ToggleGroup* group);
    CharacterCreationCustomizationItemUi* AddCustomizationToggle(Items& items, engine::ToggleGroup* group,
                                                                 std::shared_ptr<engine::Texture> icon,
                                                                 bool generated, std::function<void()> action);
    std::shared_ptr<engine::Texture> RenderCustomizationPart(const PartConfig& config);
    // The desc ids of the items it added, in order.
    std::vector<int32_t> RenderStyleList(Items& items, engine::ToggleGroup* group,
                                         const std::vector<std::string>& categories,
                                         const std::function<void(const PartConfig&)>& equip);
    void MoveGridToPage(engine::GridLayoutGroup* grid, int32_t browseSteps, int32_t& pageIndex, int32_t page);
    void OnWindowFocusChanged(BaseWindow* window, StackedWindowType type);
    void TrackAndClose();
    void RotatePreview(engine::BaseEventData& data);

    Items hairItems;
    Items eyeItems;
    Items mouthItems;
    std::vector<engine::Handle<engine::GameObject>> swatches;
    bool focusSubscribed = false;
};

}  // namespace tolvan
