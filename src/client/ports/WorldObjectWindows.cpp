/*
 * Opens the popups, panels, bubbles and floating texts that world objects ask for. Each method
 * finds what it needs at the time of the call, and a missing piece comes back as false, null or an
 * empty function. The object has no fields: what outlives a call sits in the windows, in the
 * callbacks given to them and in the returned values. An expansion spend returns the function that
 * closes its popup, and a quest bubble is returned so that RemoveQuestObjectBubble can take it
 * away later.
 */
#include "client/ports/WorldObjectWindows.h"

#include "buildings/SimpleWorldTextMessage.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocalizableString.h"
#include "core/loca/ResolverData.h"
#include "core/loca/StringPair.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "orders/ui/ExpeditionUi.h"
#include "quests/MapQuests.h"
#include "quests/ui/LevelInfoPanel.h"
#include "social/ui/MatchmakingFriendlistUi.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/bubbles/DirectionBubbleUi.h"
#include "ui/bubbles/DirectionBubblesManagerUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ConfirmSpendUi.h"
#include "ui/popups/HelpAndSupportPopup.h"
#include "ui/popups/LevelRequiredPopup.h"
#include "ui/worldmap/WorldMapLevelInfoPanel.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/FarmExpansionView.h"
#include "world/views/MatchmakeTravelPost.h"
#include "world/views/QuestObjView.h"

namespace tolvan {

namespace {

// Repeated taps on a locked expansion show its text once a second at most.
constexpr float PrerequisiteTextAntiSpamSeconds = 1.0f;

}  // namespace

// The result is empty when there is no window manager or no popup, so test it before calling. In
// that case `closed` is not called either, since it is subscribed only once the popup exists.
std::function<void()> WorldObjectWindows::ConfirmExpansionSpend(FarmExpansionView&, const Price& price,
                                                                std::function<void()> confirm,
                                                                std::function<void()> notAffordable,
                                                                std::function<void()> closed) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return {};
    ConfirmSpendUi* popup = ui->OpenElement<ConfirmSpendUi>([&](ConfirmSpendUi& spend) {
        spend.Setup(price, "popup.farmexpansion.header", "popup.farmexpansion.body", "popup.farmexpansion.confirm", "",
                    confirm, notAffordable, true);
    });
    if (popup == nullptr) return {};
    // The subscription keeps its own copy of `closed`, because the popup outlives this call. An
    // empty one is skipped, as calling an empty std::function throws.
    popup->OnFullyClosed.SubscribeOnce([closed](BaseUiElement*) {
        if (closed) closed();
    });
    // The returned function may be called after the popup is gone, so it holds a handle and looks
    // the popup up again; a raw pointer could dangle.
    const engine::Handle<ConfirmSpendUi> open(popup);
    return [open] {
        if (ConfirmSpendUi* spend = open.Get()) spend->Close();
    };
}

// True says only that the popup opened, not that anything was bought; the buying is left to
// `purchase`, which the popup receives.
bool WorldObjectWindows::ExpansionSubstitution(FarmExpansionView&, const Price& missing, int premiumValue,
                                               std::function<void()> purchase) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return false;
    return ui->OpenElement<ConfirmPurchaseSubstitutionPopup>([&](ConfirmPurchaseSubstitutionPopup& popup) {
        popup.Setup(missing, premiumValue, "popup.confirmpurchasesubstitution.farmexpansion.header",
                    "popup.confirmpurchasesubstitution.farmexpansion.message",
                    "popup.confirmpurchasesubstitution.farmexpansion.cancel", purchase, nullptr, true);
    }) != nullptr;
}

// The level is put into the text as a string: 12 is passed as "12" under the name requiredlevel.
// The answer is whatever LevelRequiredPopup::Show returns.
bool WorldObjectWindows::ExpansionLevelRequired(FarmExpansionView&, int32_t requiredLevel,
                                                std::function<void()> closed) {
    return LevelRequiredPopup::Show(
        Loca::GetExternal("popup.farmexpansion.header"),
        LocalizableString::Get("popup.lockedbylevel.text",
                               ResolverData({StringPair("requiredlevel", std::to_string(requiredLevel), false)})),
        Loca::GetExternal("popup.farmexpansion.body"), std::move(closed));
}

// The answer tells whether a message was created for the view.
bool WorldObjectWindows::ExpansionWorldText(FarmExpansionView& view, const std::string& locaKey,
                                            std::function<void()> finished) {
    return SimpleWorldTextMessage::CreateNewMessage(&view, Loca::GetExternal(locaKey), std::move(finished),
                                                    PrerequisiteTextAntiSpamSeconds) != nullptr;
}

// The texts are passed on as given, with no key lookup here, unlike in ExpansionLevelRequired, so
// the caller supplies the finished wording.
bool WorldObjectWindows::DoorLockedPopup(RoomViewDoor&, const std::string& header, const std::string& shortBody,
                                         const std::string& longBody, std::function<void()> closed) {
    return LevelRequiredPopup::Show(header, shortBody, longBody, std::move(closed));
}

bool WorldObjectWindows::BuildingLevelRequired(const std::string& buildingName, const std::string& requiredLevel,
                                               const std::string& description, std::function<void()> closed) {
    return LevelRequiredPopup::Show(buildingName, requiredLevel, description, std::move(closed));
}

// Null covers two cases: no bubbles manager, which is logged as a warning, and a spawn that gave
// no bubble, which is not logged.
engine::GameObject* WorldObjectWindows::TravelPostBubble(MatchmakeTravelPost& post) {
    UiManager* ui = Game::UI().Get();
    DirectionBubblesManagerUi* markers =
        ui != nullptr ? ui->Catalogue().DirectionBubblesManagerUi.Instance().Get() : nullptr;
    if (markers == nullptr) {
        engine::Debug::LogWarning("MatchmakeTravelPost: no direction bubbles to show the invitation with");
        return nullptr;
    }
    DirectionBubbleUi* bubble = markers->SpawnDirectionBubble(post.travelIcon, post.transform(), false);
    return bubble != nullptr ? bubble->gameObject() : nullptr;
}

engine::GameObject* WorldObjectWindows::QuestObjectBubble(QuestObjView& view) {
    UiManager* ui = Game::UI().Get();
    BubbleUi* bubble = ui != nullptr ? ui->BubbleManager().SpawnGeneratedIconBubble(&view, BubbleDisplayMode::ScreenEdge)
                                     : nullptr;
    return bubble != nullptr ? bubble->gameObject() : nullptr;
}

// Hands the bubble back to the manager that spawned it when possible. Without a window manager, or
// when the object has no BubbleUi, the manager cannot be used, so the object is destroyed
// directly.
void WorldObjectWindows::RemoveQuestObjectBubble(engine::GameObject& bubble) {
    UiManager* ui = Game::UI().Get();
    BubbleUi* widget = bubble.GetComponent<BubbleUi>();
    if (ui != nullptr && widget != nullptr) ui->BubbleManager().DespawnAndDestroyBubble(widget);
    else engine::Object::Destroy(&bubble);
}

// The list is placed first, then set up, then opened, so it has its parent and data before Open.
// With `under` null it stays under its present parent.
bool WorldObjectWindows::OpenMatchmakingFriendlist(int32_t sceneGroupDescId, bool isExpedition,
                                                   std::optional<bool> showInfoPanel, engine::Transform* under) {
    UiManager* ui = Game::UI().Get();
    MatchmakingFriendlistUi* list = ui != nullptr ? ui->GetUiElementInstance<MatchmakingFriendlistUi>() : nullptr;
    if (list == nullptr) return false;
    if (under != nullptr) {
        // Last among the caller's siblings, so the list covers the window it came from.
        list->transform()->SetParent(under, false);
        list->transform()->SetAsLastSibling();
    }
    list->Setup(sceneGroupDescId, isExpedition, showInfoPanel);
    list->Open();
    return true;
}

// False tells the caller that no expedition window was there to show the warning.
bool WorldObjectWindows::ShowExpeditionTravelWarning() {
    UiManager* ui = Game::UI().Get();
    ExpeditionUi* expedition = ui != nullptr ? ui->GetUiElementInstance<ExpeditionUi>() : nullptr;
    if (expedition == nullptr) return false;
    expedition->ShowTravelWarning();
    return true;
}

// Goes from the id to the scene group and from the group to its quest. An unknown id, or a group
// without a quest, gives false before a panel is made.
bool WorldObjectWindows::ShowMatchmakingLevelInfo(int32_t sceneGroupDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto group = frontEnd != nullptr ? frontEnd->DesignDB().GetById<SceneGroupDesc>(sceneGroupDescId) : nullptr;
    const protocol::MapQuestEntryModule* quest = group != nullptr ? Game::MapQuests().GetQuestForSceneGroup(*group) : nullptr;
    if (quest == nullptr) return false;
    return LevelInfoPanel::CreateAndOpen(false, false, sceneGroupDescId, quest, nullptr, LevelInfoLocation::Left) !=
           nullptr;
}

bool WorldObjectWindows::ReopenLocationPanel() {
    UiManager* ui = Game::UI().Get();
    WorldMapLevelInfoPanel* panel = ui != nullptr ? ui->FindCachedUiElement<WorldMapLevelInfoPanel>() : nullptr;
    if (panel == nullptr) return false;
    // The panel lives in the world map or the expedition window that set it up; once that
    // has closed, bringing the panel back would show a location over the farm on its own.
    const engine::Transform* parent = panel->transform()->parent();
    // A panel without a parent passes this test and is opened.
    if (parent != nullptr && !parent->gameObject()->activeInHierarchy()) return false;
    panel->Open();
    return true;
}

// True once the popup instance is there; nothing here calls Open on it.
bool WorldObjectWindows::CreateHelpAndSupportPopup() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr && ui->GetUiElementInstance<HelpAndSupportPopup>() != nullptr;
}

}  // namespace tolvan
