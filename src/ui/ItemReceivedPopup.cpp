/*
 * Registers the received-item popup on BasePopup and forwards its window callbacks there. The
 * collect button closes the popup, and both ways of queueing a reward log a warning without
 * keeping the reward.
 */
#include "ui/ItemReceivedPopup.h"

#include "economy/RewardData.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

// Takes over the base part and lets this class's own members start at their defaults.
ItemReceivedPopup::ItemReceivedPopup(const ItemReceivedPopup& other) : BasePopup(other) {}
ItemReceivedPopup& ItemReceivedPopup::operator=(const ItemReceivedPopup& other) {
    BasePopup::operator=(other);
    return *this;
}

void ItemReceivedPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        engine::TypeRegistry::Register<ItemReceivedPopup>("Tolvan.ItemReceivedPopup").Base<BasePopup>();
        return true;
    }();
    (void)registered;
}

// Every desc that exists is accepted, whatever its kind; null is the one refusal, so the caller
// needs no null test of its own.
bool ItemReceivedPopup::CanHandleDesc(const ObjDesc* desc) { return desc != nullptr; }
void ItemReceivedPopup::EnqueueRewardPopup(const RewardData&) {
    engine::Debug::LogWarning("ItemReceivedPopup: not built yet");
}
void ItemReceivedPopup::EnqueueRewardPopupForced(const RewardData&) {
    engine::Debug::LogWarning("ItemReceivedPopup: not built yet");
}
void ItemReceivedPopup::Setup(const RewardData&) {}
void ItemReceivedPopup::OnCollectButtonPress() { Close(); }
void ItemReceivedPopup::OnDuplicateReplacedCallback() {}
void ItemReceivedPopup::OnDuplicateAnimationFinished() {}
void ItemReceivedPopup::Open() { BasePopup::Open(); }
// The base still has to hear of this callback, as of the creation and closing ones, so an addition
// here must keep the forward.
void ItemReceivedPopup::OnShowAnimationFinished() { BasePopup::OnShowAnimationFinished(); }
void ItemReceivedPopup::OnCreate() { BasePopup::OnCreate(); }
void ItemReceivedPopup::OnCloseCallback(BaseUiElement* element) { BasePopup::OnCloseCallback(element); }

}  // namespace tolvan
