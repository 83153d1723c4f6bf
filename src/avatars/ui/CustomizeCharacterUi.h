#pragma once

// The wardrobe, the root of its own full-screen scene "CharacterUI": the player's character
// in the middle, a tab per group of part categories with a grid of their parts, a tab of
// gender and skin tone, the name with its edit button, accept and cancel. Owned parts are
// taken into the selection; a part the player lacks is only tried on, and while it is shown
// the accept button stays off, so the appearance submitted is always one the player owns.
// Without a window manager (the scene run on its own) every part counts as owned and the
// game's HUD, music, badges and seen states are left alone.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "avatars/ui/SkinTabUI.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "protocol/SetNameSuccessResponseModule.h"
#include "services/audio/AudioEvent.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

namespace engine {
class Animator;
class GameObject;
class RuntimeAnimatorController;
class Text;
class ToggleGroup;
class Transform;
}  // namespace engine

class ButtonBuy;
class CharacterNamePopupUi;
class CharacterSpecialCustomization;
class CustomizationPartRenderer;
class DescAmount;
class EquipmentItemUi;
class InteractionProgressBar;
class NotificationBadge;
class PanelRotation;
class PartConfig;
class PlayerCustomizationDataModel;
class PopupHeader;
class SkinSwapper;
class TolvanButton;

class CustomizeCharacterUi : public BaseUi {
public:
    static void RegisterType();
    static constexpr const char* UISceneName = "CharacterUI";
    static constexpr float TileDelaySeconds = 0.05f;
    static constexpr int TileImageWidth = 284;
    static constexpr int TileImageHeight = 344;
    // The progression value of a part the player has looked at.
    static constexpr int32_t ClearedValue = 2;

    // Set in the window's template.
    engine::Handle<engine::GameObject> dynamicElements;
    engine::Handle<SkinTabToggleUI> specialCustomizationTab;
    engine::Handle<CharacterSpecialCustomization> specialCustomiaztionContent;
    std::vector<SkinTabUI> tabs;
    engine::Handle<engine::Transform> itemPanel;
    // A tile: an EquipmentItemUi with its toggle.
    engine::Template itemTemplate;
    // The farmer record's model when empty.
    engine::Template characterPrefab;
    engine::Handle<engine::Transform> swapperRoot;
    engine::Handle<PanelRotation> rotator;
    engine::Handle<engine::Text> itemName;
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<ButtonBuy> acceptButton;
    engine::Handle<engine::Animator> panelRightAnimator;
    std::shared_ptr<engine::RuntimeAnimatorController> characterAnimatorController;
    AudioEventPtr customMusic;
    engine::Handle<engine::Text> playerNameText;
    engine::Handle<TolvanButton> playerNameEdit;

    // Run-time state.
    std::shared_ptr<CustomizationPartRenderer> partRenderer;
    std::shared_ptr<PlayerCustomizationDataModel> MyDataModel;
    engine::Handle<SkinSwapper> swapper;
    engine::Handle<CharacterNamePopupUi> characterNamePopupUi;
    std::vector<engine::Handle<NotificationBadge>> tabsNotificationBadges;
    // The parts taken into the selection, by category key, put on in this order.
    std::vector<std::string> selectionOrder;
    std::map<std::string, const PartConfig*> selectionMap;
    // Tried on, not taken; at most one.
    const PartConfig* previewPart = nullptr;
    // None while the special tab is shown.
    const SkinTabUI* selectedSkinTab = nullptr;
    engine::Handle<engine::ToggleGroup> selectedToggleGroup;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Selection.
    void InitializeVisualSelection();
    void ApplySelectionMap();
    void SelectPart(const PartConfig& config, bool isPreview);
    void RemovePart(const std::string& categoryKey);
    void OnContentSeen(const PartConfig& config);
    static bool ShouldDisplayNotification(const PartConfig& config);
    void UpdateNotificationBadgesOfTabs();
    bool IsEquipped(const PartConfig& config) const;
    // The localized name of the part's record, else the part's own name.
    static std::string PartName(const PartConfig& config);

    // Tabs and tiles.
    void OnSkinTabToggled(const SkinTabUI& tab, bool isOn);
    void OnSpecialTabToggled(bool isOn);
    void OnInventoryUnlockUpdated(const std::vector<DescAmount>& unlocks);
    engine::Routine PopulateTab(const SkinTabUI& tab, engine::ToggleGroup* group);
    EquipmentItemUi* CreateUiItem(const PartConfig* config, bool isPreSelected, engine::ToggleGroup* group,
                                  std::function<void(bool)> onClick);
    void OnPartTileChanged(const PartConfig& config, bool owned, bool isSelected);
    void SetAcceptEnabled(bool enabled);
    bool IsPopulating() const { return populating; }
    // The tiles of the grid, in order.
    std::vector<EquipmentItemUi*> Tiles() const;

    // Accept, name, close.
    void OnSubmit();
    void UpdatePlayerName();
    void OpenNamePopup();
    void OnProgressBarSpawned(engine::Handle<InteractionProgressBar> bar);
    void Close();
    bool IsClosed() const { return closed; }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void CreatePreview();
    void BindTabs();
    void BindButtons();
    void StopPopulation();
    void ClearTiles();
    void RemoveTriedOnPart();
    void AddRemoveTile(const SkinTabUI& tab, engine::ToggleGroup* group, bool rememberedSwitchOff);
    void AddPartTile(const PartConfig& config, engine::ToggleGroup* group, bool rememberedSwitchOff);
    void HandleSceneChange() { Close(); }
    void HandleNameSetValid(const protocol::SetNameSuccessResponseModule&);
    void ShowUpperRightMenu(bool show);

    engine::RoutineHandle population;
    bool populating = false;
    bool closed = false;
};

}  // namespace tolvan
