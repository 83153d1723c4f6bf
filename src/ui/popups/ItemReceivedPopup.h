#pragma once

// Shows a reward that is a thing rather than an amount of a counter: a header naming its
// kind, its picture, name and (where it makes sense) amount, and one button. A reward that
// replaced a duplicate first shows what was replaced, then swaps in the replacement.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

class RewardData;

class ItemReceivedPopup : public BasePopup {
public:
    static constexpr const char* locaKeyHeaderItem = "popup.itemreceived.item.header";
    static constexpr const char* locaKeyHeaderTool = "popup.itemreceived.tool.header";
    static constexpr const char* locaKeyHeaderCurrency = "popup.itemreceived.currency.header";
    static constexpr const char* locaKeyHeaderCustomization = "popup.itemreceived.customization.header";
    static constexpr const char* locaKeyHeaderHairColor = "popup.itemreceived.haircolor.header";
    static constexpr const char* locaKeyHeaderCompanion = "popup.itemreceived.companion.header";
    static constexpr const char* locaKeyHeaderEnergy = "popup.itemreceived.energy.header";
    static constexpr const char* locaKeyHeaderExp = "popup.itemreceived.exp.header";
    static constexpr const char* locaKeyHeaderBuilding = "popup.itemreceived.building.header";
    // A prefix: the NPC desc's name follows.
    static constexpr const char* locaKeyHeaderNpc = "popup.itemreceived.npc.header.";
    static constexpr const char* locaKeyHeaderCombo = "popup.itemreceived.combo.header";
    static constexpr const char* locaKeyHeaderRoomDeco = "popup.itemreceived.roomdeco.header";
    static constexpr const char* locaKeyButtonDefault = "popup.itemreceived.button.collect";
    static constexpr const char* locaKeyButtonCompanion = "popup.itemreceived.button.adopt";
    static constexpr const char* locaKeyButtonNpc = "popup.itemreceived.button.npc";

    // True: rewards wait on the popup queue; false (a shop window is open): at once.
    static inline bool EnqueuePopups = true;

    std::shared_ptr<const ObjDesc> pendingDesc;
    int32_t pendingAmount = 0;
    engine::Handle<PopupHeader> header;
    engine::Handle<engine::GameObject> duplicateIndicator;
    engine::Handle<engine::GameObject> customizationTypeIndicator;
    engine::Handle<engine::GameObject> newNotification;
    engine::Handle<engine::Image> itemIconImage;
    engine::Handle<engine::RawImage> customizationIconImage;
    engine::Handle<TolvanText> itemNameText;
    engine::Handle<TolvanText> itemDescriptionText;
    engine::Handle<TolvanText> itemAmountText;
    engine::Handle<TolvanButton> collectButton;
    // The picture rendered for a customization, owned by the popup until the next one or
    // the close.
    std::shared_ptr<engine::Texture2D> customizationIconTex;
    int startParameterTriggerNameHash = 0;

    ItemReceivedPopup() = default;
    // Pending data belongs to the original's showing.
    ItemReceivedPopup(const ItemReceivedPopup& other);
    ItemReceivedPopup& operator=(const ItemReceivedPopup& other);

    // Registers "Tolvan.ItemReceivedPopup" (once).
    static void RegisterType();

    // False for none, chests and mails; true for icon descs and for customization,
    // building, companion and NPC descs.
    static bool CanHandleDesc(const ObjDesc* desc);
    // Queues (or, with EnqueuePopups false, opens) the popup for a reward it can show; any
    // other reward is logged and skipped.
    static void EnqueueRewardPopup(const RewardData& rewardData);
    // Queues it without the kind check.
    static void EnqueueRewardPopupForced(const RewardData& rewardData);

    void Setup(const RewardData& rewardData);
    // Closes the popup; a kind that answers the collection adds its own step.
    virtual void OnCollectButtonPress();
    // Animation events of the duplicate swap.
    void OnDuplicateReplacedCallback();
    void OnDuplicateAnimationFinished();

    void Open() override;
    void OnShowAnimationFinished() override;

protected:
    void OnCreate() override;
    void OnCloseCallback(BaseUiElement* element) override;

private:
    void SetupItem(const ObjDesc& desc, int32_t amount);
    void ShowPicture(const ObjDesc& desc, bool rendered);
    void ReleaseCustomizationIcon();
    void ShowButtons();
};

}  // namespace tolvan
