#include "ui/popups/AnnouncementManager.h"

#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/events/SimpleAnnouncementData.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/popups/AnnouncementUiBase.h"
#include "ui/popups/SimpleAnnouncementUi.h"
#include "ui/popups/StorageFullAnnouncementUi.h"
#include "ui/popups/ToolLevelTooLowAnnouncementUi.h"
#include "ui/kernel/UiElementsQueueManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ZoneNameGrabberUi.h"
#include "world/views/SceneView.h"

namespace tolvan {

void AnnouncementManager::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AnnouncementManager>("Tolvan.AnnouncementManager").Base<BaseUi>();
        return true;
    }();
    (void)registered;
}

void AnnouncementManager::OnSubscribe() {
    EventBus& bus = Game::EventBus();
    bus.Listen<TolvanEvent::SimpleAnnouncement>(this, &AnnouncementManager::HandleSimpleAnnouncement);
    bus.Listen<TolvanEvent::OnAchievementAnnouncement>(this, &AnnouncementManager::HandleSimpleAnnouncement);
    bus.Listen<TolvanEvent::OnPlayerJoinedCoopInteraction>(this, &AnnouncementManager::HandleSimpleAnnouncement);
    bus.Listen<TolvanEvent::EnergyExhausted>(this, &AnnouncementManager::HandleEnergyExhausted);
    bus.Listen<TolvanEvent::SceneSynced>(this, &AnnouncementManager::HandleSceneSynced);
    bus.Listen<TolvanEvent::ToolLevelTooLow>(this, &AnnouncementManager::HandleToolLevelTooLow);
    bus.Listen<TolvanEvent::OnStorageFull>(this, &AnnouncementManager::HandleStorageFull);
}

void AnnouncementManager::OnUnsubscribe() {
    EventBus& bus = Game::EventBus();
    bus.Unlisten<TolvanEvent::SimpleAnnouncement>(this, &AnnouncementManager::HandleSimpleAnnouncement);
    bus.Unlisten<TolvanEvent::OnAchievementAnnouncement>(this, &AnnouncementManager::HandleSimpleAnnouncement);
    bus.Unlisten<TolvanEvent::OnPlayerJoinedCoopInteraction>(this, &AnnouncementManager::HandleSimpleAnnouncement);
    bus.Unlisten<TolvanEvent::EnergyExhausted>(this, &AnnouncementManager::HandleEnergyExhausted);
    bus.Unlisten<TolvanEvent::SceneSynced>(this, &AnnouncementManager::HandleSceneSynced);
    bus.Unlisten<TolvanEvent::ToolLevelTooLow>(this, &AnnouncementManager::HandleToolLevelTooLow);
    bus.Unlisten<TolvanEvent::OnStorageFull>(this, &AnnouncementManager::HandleStorageFull);
}

bool AnnouncementManager::ToastIsShowing() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return false;
    return dynamic_cast<AnnouncementUiBase*>(ui->UiElementsQueueManager().CurrentlyShownElement.Get()) != nullptr;
}

template <typename T>
void AnnouncementManager::ShowAnnouncement(const SimpleAnnouncementData& data) {
    if (data.OnlyShowIfNoOtherAnnouncementShown && ToastIsShowing()) {
        engine::Debug::LogWarning(
            "A notification is already being shown, not showing new notification of type: SimpleAnnouncementData");
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->EnqueueUiElement<T>([data](T& toast) { toast.SetContent(data); }, 0.0f);
}

template void AnnouncementManager::ShowAnnouncement<SimpleAnnouncementUi>(const SimpleAnnouncementData&);
template void AnnouncementManager::ShowAnnouncement<ZoneNameGrabberUi>(const SimpleAnnouncementData&);

void AnnouncementManager::HandleSimpleAnnouncement(const SimpleAnnouncementData& announcement) {
    ShowAnnouncement<SimpleAnnouncementUi>(announcement);
}

void AnnouncementManager::HandleToolLevelTooLow(const ToolLevelTooLowAnnouncementData& announcement) {
    if (ToolLevelTooLowAnnouncementData::OnlyShowIfNoOtherAnnouncementShown && ToastIsShowing()) {
        engine::Debug::LogWarning(
            "A notification is already being shown, not showing new notification of type: "
            "ToolLevelTooLowAnnouncementData");
    } else if (UiManager* ui = Game::UI().Get()) {
        ui->EnqueueUiElement<ToolLevelTooLowAnnouncementUi>(
            [announcement](ToolLevelTooLowAnnouncementUi& toast) { toast.SetContent(announcement); }, 0.0f);
    }
    // Told even when the toast was dropped: the tutorial listens for the missing tool itself.
    Game::EventBus().Post<TolvanEvent::MissingToolInteracted>();
}

void AnnouncementManager::HandleStorageFull(const std::shared_ptr<ObjDesc>& storage) {
    if (StorageFullAnnouncementData::OnlyShowIfNoOtherAnnouncementShown && ToastIsShowing()) {
        engine::Debug::LogWarning(
            "A notification is already being shown, not showing new notification of type: "
            "StorageFullAnnouncementData");
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    StorageFullAnnouncementData data{std::dynamic_pointer_cast<const BuildingDesc>(storage),
                                     Loca::GetExternal("storage.full")};
    ui->EnqueueUiElement<StorageFullAnnouncementUi>(
        [data = std::move(data)](StorageFullAnnouncementUi& toast) { toast.SetContent(data); }, 0.0f);
}

void AnnouncementManager::HandleEnergyExhausted() {
    ShowAnnouncement<SimpleAnnouncementUi>(
        SimpleAnnouncementData{Loca::GetExternal("stamina.out_of_stamina"), Loca::GetExternal("stamina.recover_hint")});
}

void AnnouncementManager::HandleSceneSynced() {
    if (IsFirstSceneSync) {
        IsFirstSceneSync = false;
        return;
    }
    SceneView* level = Game::GameLevel().Get();
    const auto* group = level != nullptr ? level->SceneGroupDesc_.get() : nullptr;
    if (group == nullptr) return;
    SimpleAnnouncementData zone;
    zone.Header = Loca::GetExternal(group->locaName);
    zone.Icon = group->EnterLocationIcon;
    ShowAnnouncement<ZoneNameGrabberUi>(zone);
}

}  // namespace tolvan
