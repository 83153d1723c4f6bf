/*
 * Shows one received reward, either opened at once or through the popup queue. Setup chooses what
 * appears first: the reward itself or, if it took the place of a duplicate, the replaced thing,
 * with the reward parked in pendingDesc. SetupItem fills the texts from the look that LookOf
 * assigns to the desc's type, and ShowPicture chooses between the two image widgets. The collect
 * button stays hidden from Setup until the show animation, and a swap if there is one, has
 * finished. Each step has a direct path for animators that lack the trigger, so the button appears
 * without animation events too.
 */
#include "ui/popups/ItemReceivedPopup.h"

#include <string>
#include <typeinfo>

#include "avatars/records/CharacterPartSelection.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/records/ICustomizableCharacter.h"
#include "economy/records/ChestDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/loca/LocalizableString.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "economy/RewardData.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/records/CompanionDesc.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "social/FarmerPortraitGenerator.h"
#include "social/records/MailDesc.h"
#include "ui/icons/CustomizationIcon.h"
#include "ui/kernel/UiManager.h"
#include "world/records/ComboDesc.h"
#include "world/records/ConsumableDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/desc/IconDesc.h"
#include "world/records/ItemDesc.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/records/RoomDecoDesc.h"
#include "world/records/ToolDesc.h"

namespace tolvan {

namespace {

// Size passed to both the customization renderer and the icon generator, so the two kinds of
// picture match.
constexpr int RenderedPictureWidth = 284;
constexpr int RenderedPictureHeight = 344;

// What one kind of desc shows.
struct ItemLook {
    const char* headerKey = nullptr;  // none: the header is left as it is
    const char* buttonKey = ItemReceivedPopup::locaKeyButtonDefault;
    bool showAmount = true;
    bool rendered = false;         // a picture made from the desc's model, not its icon
    bool descriptionLine = false;  // the description, not the name, under the picture
};

// Picks the look by the desc's dynamic type. The first match wins, so a desc that fits several
// types takes the earliest branch, and reordering changes what it shows; the general IconDesc test
// therefore stands last. A short initializer such as {header} leaves the other members at their
// defaults: collect button, amount shown, plain icon. For an unknown type `look` is untouched and
// the result is false.
bool LookOf(const ObjDesc& desc, ItemLook& look) {
    using Popup = ItemReceivedPopup;
    if (dynamic_cast<const CurrencyDesc*>(&desc)) look = {Popup::locaKeyHeaderCurrency};
    else if (dynamic_cast<const CustomizationDesc*>(&desc))
        look = {Popup::locaKeyHeaderCustomization, Popup::locaKeyButtonDefault, false, true, true};
    else if (dynamic_cast<const BuildingDesc*>(&desc))
        look = {Popup::locaKeyHeaderBuilding, Popup::locaKeyButtonDefault, false, true, false};
    else if (dynamic_cast<const CompanionDesc*>(&desc))
        look = {Popup::locaKeyHeaderCompanion, Popup::locaKeyButtonCompanion, false, true, true};
    else if (dynamic_cast<const ICustomizableCharacter*>(&desc))
        look = {Popup::locaKeyHeaderNpc, Popup::locaKeyButtonNpc, false, true, true};
    else if (const auto* consumable = dynamic_cast<const ConsumableDesc*>(&desc))
        look = {consumable->type == ConsumableType::SET_HAIR_COLOR ? Popup::locaKeyHeaderHairColor : nullptr};
    else if (dynamic_cast<const ToolDesc*>(&desc))
        look = {Popup::locaKeyHeaderTool, Popup::locaKeyButtonDefault, false};
    else if (dynamic_cast<const ExperienceDesc*>(&desc)) look = {Popup::locaKeyHeaderExp};
    else if (dynamic_cast<const EnergyDesc*>(&desc)) look = {Popup::locaKeyHeaderEnergy};
    else if (dynamic_cast<const ItemDesc*>(&desc)) look = {Popup::locaKeyHeaderItem};
    else if (dynamic_cast<const ComboDesc*>(&desc))
        look = {Popup::locaKeyHeaderCombo, Popup::locaKeyButtonDefault, false};
    else if (dynamic_cast<const RoomDecoDesc*>(&desc))
        look = {Popup::locaKeyHeaderRoomDeco, Popup::locaKeyButtonDefault, false};
    else if (dynamic_cast<const IconDesc*>(&desc)) look = {};
    else return false;
    return true;
}

// A missing animator or parameter is passed over, so a template may leave an animation out.
void SetTrigger(const engine::Handle<engine::Animator>& animator, int32_t trigger) {
    if (animator && animator->HasParameter(trigger)) animator->SetTrigger(trigger);
}

// Tells whether SetTrigger would have an effect, and so whether an animation event can be
// expected.
bool HasTrigger(const engine::Handle<engine::Animator>& animator, int32_t trigger) {
    return animator && animator->HasParameter(trigger);
}

}  // namespace

// Copies the widget handles but not the pending reward, the rendered texture or the trigger hash,
// which start at their defaults. A new widget field has to be added here and in the assignment.
ItemReceivedPopup::ItemReceivedPopup(const ItemReceivedPopup& other)
    : BasePopup(other),
      header(other.header),
      duplicateIndicator(other.duplicateIndicator),
      customizationTypeIndicator(other.customizationTypeIndicator),
      newNotification(other.newNotification),
      itemIconImage(other.itemIconImage),
      customizationIconImage(other.customizationIconImage),
      itemNameText(other.itemNameText),
      itemDescriptionText(other.itemDescriptionText),
      itemAmountText(other.itemAmountText),
      collectButton(other.collectButton) {}

ItemReceivedPopup& ItemReceivedPopup::operator=(const ItemReceivedPopup& other) {
    if (this == &other) return *this;
    // The target keeps its own pending reward, texture and trigger hash; just the base part and
    // the widget handles are taken over.
    BasePopup::operator=(other);
    header = other.header;
    duplicateIndicator = other.duplicateIndicator;
    customizationTypeIndicator = other.customizationTypeIndicator;
    newNotification = other.newNotification;
    itemIconImage = other.itemIconImage;
    customizationIconImage = other.customizationIconImage;
    itemNameText = other.itemNameText;
    itemDescriptionText = other.itemDescriptionText;
    itemAmountText = other.itemAmountText;
    collectButton = other.collectButton;
    return *this;
}

void ItemReceivedPopup::RegisterType() {
    // Besides the fields, the two duplicate callbacks are registered by name, which is how the
    // swap animation's events reach them; renaming one here breaks that link.
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        engine::TypeRegistry::Register<ItemReceivedPopup>("Tolvan.ItemReceivedPopup")
            .Base<BasePopup>()
            .Field("header", &ItemReceivedPopup::header)
            .Field("duplicateIndicator", &ItemReceivedPopup::duplicateIndicator)
            .Field("customizationTypeIndicator", &ItemReceivedPopup::customizationTypeIndicator)
            .Field("newNotification", &ItemReceivedPopup::newNotification)
            .Field("itemIconImage", &ItemReceivedPopup::itemIconImage)
            .Field("customizationIconImage", &ItemReceivedPopup::customizationIconImage)
            .Field("itemNameText", &ItemReceivedPopup::itemNameText)
            .Field("itemDescriptionText", &ItemReceivedPopup::itemDescriptionText)
            .Field("itemAmountText", &ItemReceivedPopup::itemAmountText)
            .Field("collectButton", &ItemReceivedPopup::collectButton)
            .Method("OnDuplicateReplacedCallback", &ItemReceivedPopup::OnDuplicateReplacedCallback)
            .Method("OnDuplicateAnimationFinished", &ItemReceivedPopup::OnDuplicateAnimationFinished);
        return true;
    }();
    (void)registered;
}

bool ItemReceivedPopup::CanHandleDesc(const ObjDesc* desc) {
    // A chest opens in its own window and a mail arrives in the mailbox.
    if (desc == nullptr || dynamic_cast<const ChestDesc*>(desc) != nullptr || dynamic_cast<const MailDesc*>(desc) != nullptr)
        return false;
    return dynamic_cast<const IconDesc*>(desc) != nullptr || dynamic_cast<const CustomizationDesc*>(desc) != nullptr ||
           dynamic_cast<const BuildingDesc*>(desc) != nullptr || dynamic_cast<const CompanionDesc*>(desc) != nullptr ||
           dynamic_cast<const ICustomizableCharacter*>(desc) != nullptr;
}

void ItemReceivedPopup::EnqueueRewardPopup(const RewardData& rewardData) {
    if (!CanHandleDesc(rewardData.desc.get())) {
        // The log line also has to work for a reward without a desc, which appears as "-1 null".
        const int32_t id = rewardData.desc ? rewardData.desc->id : -1;
        const std::string name = rewardData.desc ? rewardData.desc->descName() : std::string("null");
        engine::Debug::LogWarning("This desc is not handled in ItemReceivedPopup." + std::to_string(id) + " " + name);
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("ItemReceivedPopup: there is no window manager to show the reward");
        return;
    }
    if (EnqueuePopups) {
        EnqueueRewardPopupForced(rewardData);
        return;
    }
    // The lambda holds its own copy of the reward, so it does not depend on the caller's
    // reference.
    ui->OpenElement<ItemReceivedPopup>([rewardData](ItemReceivedPopup& popup) { popup.Setup(rewardData); });
}

void ItemReceivedPopup::EnqueueRewardPopupForced(const RewardData& rewardData) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("ItemReceivedPopup: there is no window manager to show the reward");
        return;
    }
    // The copy matters here: the setup may run when the popup's turn comes, long after the
    // caller's reward is gone.
    ui->EnqueueUiElement<ItemReceivedPopup>([rewardData](ItemReceivedPopup& popup) { popup.Setup(rewardData); }, 0.0f);
}

void ItemReceivedPopup::OnCreate() {
    BasePopup::OnCreate();
    // Open and its fallback both test this hash, so it has to be set before the first Open.
    startParameterTriggerNameHash = AnimHashes::Start;
    if (collectButton) {
        collectButton->AddListener([self = engine::Handle<ItemReceivedPopup>(this)] {
            if (ItemReceivedPopup* popup = self.Get()) popup->OnCollectButtonPress();
        });
    }
}

// Prepares a showing. For a reward of 3 pieces of desc A with replacedDescId 12, desc 12 is shown
// as "x1" while A and 3 wait as pending. If the id is -1, or the design database does not know it,
// A is shown directly with its own amount.
void ItemReceivedPopup::Setup(const RewardData& rewardData) {
    if (newNotification) newNotification->SetActive(false);
    std::shared_ptr<const ObjDesc> desc = rewardData.desc;
    int32_t amount = rewardData.amount;
    // Drops a swap left over from an earlier showing, which would otherwise be played for this
    // reward.
    pendingDesc.reset();
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (rewardData.replacedDescId != -1 && frontEnd != nullptr) {
        if (std::shared_ptr<const ObjDesc> replaced = frontEnd->DesignDB().GetById(rewardData.replacedDescId)) {
            // Saved before `desc` is overwritten with the replaced one.
            pendingDesc = desc;
            pendingAmount = amount;
            desc = std::move(replaced);
            amount = 1;
        }
    }
    // From here on a non-null pendingDesc is the sign that a swap is still to come.
    if (duplicateIndicator) duplicateIndicator->SetActive(pendingDesc != nullptr);
    // Hidden until ShowButtons, so the popup cannot be collected with this button before the swap
    // is done.
    if (collectButton) collectButton->gameObject()->SetActive(false);
    if (desc) SetupItem(*desc, amount);
}

// Runs once for a plain reward and twice for a duplicate, so it has to overwrite what the first
// pass left. An unknown desc type is logged and still gets button text, amount and name, but
// header, description and picture stay as they were.
void ItemReceivedPopup::SetupItem(const ObjDesc& desc, int32_t amount) {
    ItemLook look;
    const bool known = LookOf(desc, look);
    if (!known)
        engine::Debug::LogError("[ItemReceivedPopup] Cannot show popup for desc " + std::to_string(desc.id) +
                                ", unsupported desc type " + typeid(desc).name());
    if (collectButton && collectButton->TextComponent) collectButton->TextComponent->SetLocalizedText(look.buttonKey);
    // 5 gives "x5"; kinds without an amount get an empty text, which also wipes the number of a
    // replaced thing.
    if (itemAmountText) itemAmountText->SetText(look.showAmount ? "x" + std::to_string(amount) : std::string());
    if (itemNameText) itemNameText->SetLocalizedText(desc.locaName);
    if (!known) return;
    if (header && header->HeaderText) {
        // Without a header key the text is emptied, so the header of a replaced thing does not
        // remain above its replacement.
        if (look.headerKey != nullptr) header->HeaderText->SetLocalizedText(look.headerKey);
        else header->HeaderText->SetText(std::string());
    }
    if (itemDescriptionText)
        itemDescriptionText->SetLocalizedText(look.descriptionLine ? desc.LocaDescription() : desc.locaName);
    // The NPC key is a prefix and no complete key, so the text set above is replaced here: a
    // descName of "baker" looks up "popup.itemreceived.npc.header.baker". The test is on the
    // interface, so a desc that took an earlier look but is also a customizable character gets
    // this header too.
    if (header && header->HeaderText && dynamic_cast<const ICustomizableCharacter*>(&desc) != nullptr)
        header->HeaderText->SetText(LocalizableString::Get(std::string(locaKeyHeaderNpc) + desc.descName()));
    ShowPicture(desc, look.rendered);
}

// Customizations go to the raw image as a texture rendered for this popup; everything else uses
// the sprite image. Each path has to hide the other widget, because a swap can change from one
// kind to the other.
void ItemReceivedPopup::ShowPicture(const ObjDesc& desc, bool rendered) {
    const auto* customization = dynamic_cast<const CustomizationDesc*>(&desc);
    if (customizationTypeIndicator) customizationTypeIndicator->SetActive(customization != nullptr);
    // The previous render is let go before a new one is made, so two are not held at once.
    ReleaseCustomizationIcon();
    if (customizationIconImage) customizationIconImage->gameObject()->SetActive(false);
    if (customization != nullptr && customizationIconImage) {
        if (itemIconImage) itemIconImage->gameObject()->SetActive(false);
        customizationIconTex = CustomizationIcon::CreateIconFromCustomizationAsTex2D(*customization, RenderedPictureWidth,
                                                                                    RenderedPictureHeight);
        customizationIconImage->runtimeTexture = customizationIconTex;
        // If no texture came back the image stays hidden instead of showing an empty frame.
        customizationIconImage->gameObject()->SetActive(customizationIconTex != nullptr);
        return;
    }
    if (!itemIconImage) return;
    itemIconImage->gameObject()->SetActive(true);
    // The portrait generator receives the image handle and fills it itself, so no sprite is set
    // here.
    if (const auto* npc = dynamic_cast<const ICustomizableCharacter*>(&desc)) {
        Game::FarmerPortraitGenerator().GeneratePortrait(npc->GetCharacterPartSelection().ToNetworkModule(),
                                                         itemIconImage, IconSnapshotAlignment::Center);
        return;
    }
    bool generated = false;
    const auto* icon = dynamic_cast<const IconDesc*>(&desc);
    // A desc with its own icon uses it directly unless its look asks for a rendered picture; the
    // rest go through GetIcon at the shared picture size.
    itemIconImage->SetSprite(
        icon != nullptr && !rendered
            ? icon->Icon
            : RecordExtensionMethods::GetIcon(&desc, generated, RenderedPictureWidth, RenderedPictureHeight));
}

// Virtual, and the button's listener calls it through the popup, so an override is reached without
// connecting the button again.
void ItemReceivedPopup::OnCollectButtonPress() { Close(); }

// Swaps the replacement in, called by the animation event or directly by OnShowAnimationFinished.
void ItemReceivedPopup::OnDuplicateReplacedCallback() {
    if (!pendingDesc) {
        engine::Debug::LogWarning("[ItemReceivedPopup] Duplicate pending data not present. This shouldn't happen!");
        return;
    }
    // Moving it out empties pendingDesc, so a second event ends in the warning above instead of
    // swapping twice. The local pointer keeps the desc alive, since SetupItem takes just a
    // reference.
    const std::shared_ptr<const ObjDesc> replacement = std::move(pendingDesc);
    pendingDesc.reset();
    SetupItem(*replacement, pendingAmount);
}

void ItemReceivedPopup::OnDuplicateAnimationFinished() { ShowButtons(); }

void ItemReceivedPopup::ShowButtons() {
    if (!collectButton) return;
    // The button becomes active before its animator is given the trigger.
    collectButton->gameObject()->SetActive(true);
    if (auto* buttonAnimator = collectButton->gameObject()->GetComponent<engine::Animator>()) {
        if (buttonAnimator->HasParameter(AnimHashes::Appear)) buttonAnimator->SetTrigger(AnimHashes::Appear);
        // An update of zero length lets the animator take up the trigger now, so the button does
        // not first appear in its resting state.
        buttonAnimator->Update(0.0f);
    }
}

void ItemReceivedPopup::Open() {
    // Set ahead of the base Open, so the start animation is already requested when the popup comes
    // up.
    SetTrigger(animator, startParameterTriggerNameHash);
    BasePopup::Open();
    // Without a show animation there is no event to wait for.
    if (!HasTrigger(animator, startParameterTriggerNameHash)) OnShowAnimationFinished();
}

// Decides what follows the opening: the button at once for a plain reward, or the swap for a
// duplicate.
void ItemReceivedPopup::OnShowAnimationFinished() {
    BasePopup::OnShowAnimationFinished();
    if (!pendingDesc) {
        ShowButtons();
        return;
    }
    if (HasTrigger(animator, AnimHashes::Duplicate)) {
        // The callbacks now depend on the animation's events, and the button stays hidden until
        // the second one arrives.
        SetTrigger(animator, AnimHashes::Duplicate);
        return;
    }
    // With no swap animation both events are played by hand, in the same order: content first,
    // then the button.
    OnDuplicateReplacedCallback();
    OnDuplicateAnimationFinished();
}

void ItemReceivedPopup::OnCloseCallback(BaseUiElement* element) {
    // The texture is let go at closing, so a popup object that is kept does not hold on to it.
    ReleaseCustomizationIcon();
    BasePopup::OnCloseCallback(element);
}

// Image and popup each hold a reference to the texture, so both must be dropped before it can be
// freed.
void ItemReceivedPopup::ReleaseCustomizationIcon() {
    if (customizationIconImage) customizationIconImage->runtimeTexture.reset();
    customizationIconTex.reset();
}

}  // namespace tolvan
