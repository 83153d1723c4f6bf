/*
 * Runs the cargo window, for the player's own board or for a friend's that asks for help. OnCreate
 * makes the two tooltips that the rows share and leaves the rows themselves to CreateBoard once
 * the scene sync is complete. Open and each board event lead to UpdateData, which hands every
 * position its server module or its lock and closes the window when showing it is no longer
 * allowed. Reward indices from the server are turned back into crates, so rewards can start from
 * the right place.
 */
#include "orders/ui/CargoboardUi.h"

#include <algorithm>
#include <string>

#include "buildings/SimpleWorldTextMessage.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "core/util/ExtensionMethods.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Cargoboards.h"
#include "orders/records/CargoDesc.h"
#include "orders/records/CargoboardDesc.h"
#include "orders/ui/CargoEntryUi.h"
#include "orders/ui/CargoTimeTooltip.h"
#include "orders/ui/CargoUi.h"
#include "orders/ui/CrateTooltip.h"
#include "protocol/CargoFriendHelpSeenRequestModule.h"
#include "social/Friendlist.h"
#include "tutorial/ContextTutorialManager.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/views/FarmView.h"
#include "world/views/SceneView.h"

namespace tolvan {

using CargoState = protocol::CargoEntryModule::CargoState;

namespace {

// A boat without slots counts as filled too, because all_of is true for an empty range.
bool AllCratesFilled(const protocol::CargoModule& cargo) {
    return std::all_of(cargo.slots.begin(), cargo.slots.end(),
                       [](const protocol::CargoEntryModule& crate) { return crate.state == CargoState::FILLED; });
}

// Returns null at home and also when the level is missing or is not a FarmView.
FarmView* FriendsFarm() {
    SceneView* scene = Game::GameLevel().Get();
    return scene != nullptr && scene->IsFriendsFarm() ? dynamic_cast<FarmView*>(scene) : nullptr;
}

}  // namespace

void CargoboardUi::RegisterType() {
    static const bool registered = [] {
        // The base window and the types used inside it are registered before the window's own
        // fields.
        UiBuildingWindow::RegisterType();
        CargoUi::RegisterType();
        CrateTooltip::RegisterType();
        CargoTimeTooltip::RegisterType();
        // Builds a reader for whichever template member it is given, so the three prefab fields
        // share one piece of code.
        const auto templateField = [](engine::Template CargoboardUi::*member) {
            return [member](CargoboardUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                TemplateAsset::ReadField(target.*member, json, context);
            };
        };
        engine::TypeRegistry::Register<CargoboardUi>("Tolvan.CargoboardUi")
            .Base<UiBuildingWindow>()
            .Field("popupBacker", &CargoboardUi::popupBacker)
            .Field("helpButton", &CargoboardUi::helpButton)
            .FieldWith("cargoUiPrefab", templateField(&CargoboardUi::cargoUiPrefab))
            .Field("cargosParent", &CargoboardUi::cargosParent)
            .FieldWith("crateTooltipPrefab", templateField(&CargoboardUi::crateTooltipPrefab))
            .FieldWith("cargoTimeTooltipPrefab", templateField(&CargoboardUi::cargoTimeTooltipPrefab));
        return true;
    }();
    (void)registered;
}

void CargoboardUi::OnCreate() {
    UiBuildingWindow::OnCreate();
    CreateTooltips();
    const engine::Handle<CargoboardUi> self(this);
    // The window may be destroyed before the sync completes, hence the handle and the test.
    Game::IsSceneSyncCompleted().AddHandler(Delegate<>::WithKey(Delegate<>::NewKey(), [self] {
        if (CargoboardUi* window = self.Get()) window->CreateBoard();
    }));
}

// Makes each tooltip at most once and leaves it inactive until a crate or boat opens it.
void CargoboardUi::CreateTooltips() {
    if (!crateTooltip && !crateTooltipPrefab.empty()) {
        engine::GameObject* made = crateTooltipPrefab.Instantiate(transform());
        if (made != nullptr) {
            crateTooltip = engine::Handle<CrateTooltip>(made->GetComponent<CrateTooltip>());
            made->SetActive(false);
        }
    }
    if (!cargoTimeTooltip && !cargoTimeTooltipPrefab.empty()) {
        engine::GameObject* made = cargoTimeTooltipPrefab.Instantiate(transform());
        if (made != nullptr) {
            cargoTimeTooltip = engine::Handle<CargoTimeTooltip>(made->GetComponent<CargoTimeTooltip>());
            made->SetActive(false);
        }
    }
}

// Starts afresh on each call, dropping the old rows and their handles together.
void CargoboardUi::CreateBoard() {
    DesignDB* design = GetDesignDb();
    cargoboardDesc = design != nullptr ? design->GetById<CargoboardDesc>(CargoboardDescId) : nullptr;
    ExtensionMethods::DestroyChildren(cargosParent.Get());
    cargoUis.clear();
    for (int32_t i = 0; i < BoatRows; ++i) {
        engine::GameObject* made = cargoUiPrefab.Instantiate(cargosParent.Get());
        CargoUi* row = made != nullptr ? made->GetComponent<CargoUi>() : nullptr;
        if (row == nullptr) engine::Debug::LogError("CargoboardUi: the boat row template makes no CargoUi");
        // A failed row is stored as an empty handle, so the position in cargoUis still equals the
        // boat index. Readers must test each handle.
        cargoUis.emplace_back(row);
    }
}

void CargoboardUi::OnSubscribe() {
    // The base class subscribes first here and unsubscribes last in OnUnsubscribe.
    UiBuildingWindow::OnSubscribe();
    const engine::Handle<CargoboardUi> self(this);
    boardChanged = EventSubscription::Listen<TolvanEvent::CargoboardUpdate>(Game::EventBus(), [self] {
        if (CargoboardUi* window = self.Get()) window->UpdateData();
    });
    entryChanged = EventSubscription::Listen<TolvanEvent::CargoEntryUpdate>(Game::EventBus(), [self](int32_t cargoIndex) {
        if (CargoboardUi* window = self.Get()) window->OnCargoEntryUpdate(cargoIndex);
    });
    if (TolvanButton* help = helpButton.Get()) help->AddListener([self] {
        CargoboardUi* window = self.Get();
        if (window == nullptr) return;
        window->CloseTooltips();
        ContextTutorialManager::ShowContextTutorialPopup(HelpContextTutorialDescId);
    });
    if (TolvanButton* backdrop = popupBacker.Get()) backdrop->AddListener([self] {
        if (CargoboardUi* window = self.Get()) window->CloseTooltips();
    });
}

void CargoboardUi::OnUnsubscribe() {
    boardChanged.Reset();
    entryChanged.Reset();
    // Subscribing adds these listeners anew, so leaving them would make one tap run its handler
    // several times.
    if (TolvanButton* help = helpButton.Get()) help->RemoveAllListeners();
    if (TolvanButton* backdrop = popupBacker.Get()) backdrop->RemoveAllListeners();
    UiBuildingWindow::OnUnsubscribe();
}

bool CargoboardUi::CanOpen() {
    if (IsAllowedToShow()) return true;
    if (FarmView* farm = FriendsFarm())
        ShowWorldText(
            LocalizableString("cargoboard.popup.message.nohelpfriend", false, "friendname", OutsideText{farm->OwnerName()})
                .ToString());
    return false;
}

// The player's own board may always be shown. A friend's needs the visit to that farm, the unlock
// level, an open request in the friend list and at least one empty crate with allowHelp. The test
// can also show a message, so it is more than a plain query.
bool CargoboardUi::IsAllowedToShow() {
    const Cargoboard& board = Game::Cargoboards().Data;
    if (board.IsMyCargoboard()) return true;
    if (FriendsFarm() == nullptr) {
        engine::Debug::LogError("This is not your cargoboard, other players cargoboards can be open only from their farms");
        return false;
    }
    // This check can run before CreateBoard has loaded the record, so it fetches the record
    // itself.
    if (cargoboardDesc == nullptr) {
        DesignDB* design = GetDesignDb();
        cargoboardDesc = design != nullptr ? design->GetById<CargoboardDesc>(CargoboardDescId) : nullptr;
    }
    if (cargoboardDesc != nullptr && !cargoboardDesc->IsUnlocked()) {
        ShowWorldText(LocalizableString("cargoboard.popup.message.nohelplevel", "requiredlevel",
                                        cargoboardDesc->unlockLevel, false)
                          .ToString());
        return false;
    }
    const Friend* owner = Game::Friendlist().GetFriendById(board.OwnerPlayerId);
    if (owner == nullptr || owner->Data.cargoRequestDescId.empty() || board.Cargos.empty()) return false;
    // Both conditions must hold for the same crate: one filled crate with allowHelp and one empty
    // crate without it still give false.
    for (const protocol::CargoModule& cargo : board.Cargos)
        for (const protocol::CargoEntryModule& crate : cargo.slots)
            if (crate.allowHelp && crate.state == CargoState::EMPTY) return true;
    return false;
}

void CargoboardUi::ShowWorldText(const std::string& text) const {
    SimpleWorldTextMessage::CreateNewMessage(UiBuildingView.Get(), text, 1.0f);
}

void CargoboardUi::Open() {
    UiBuildingWindow::Open();
    if (Game::Cargoboards().Data.IsMyCargoboard()) {
        for (const protocol::CargoModule& cargo : Game::Cargoboards().Data.Cargos) {
            if (!AllCratesFilled(cargo)) continue;
            // The index is copied for the delayed call, since the board's modules may have changed
            // three frames later.
            const int32_t index = cargo.cargoIndex;
            if (UiManager* ui = Game::UI().Get())
                ui->AddFrameDelayedAction(
                    [index] { ModuleSender::SendToServer(protocol::CargoFriendHelpSeenRequestModule(index)); }, 3, true);
        }
    }
    UpdateData();
    // Set after UpdateData; until then OnCargoEntryUpdate ignores crate events.
    IsOpen = true;
}

void CargoboardUi::UpdateData() {
    // On a friend's board this closes the window as soon as an update leaves no crate to help
    // with.
    if (!IsAllowedToShow()) {
        Close();
        return;
    }
    if (CrateTooltip* panel = crateTooltip.Get()) panel->Close();
    if (cargoboardDesc == nullptr) return;
    const Cargoboard& board = Game::Cargoboards().Data;
    // Converts the level's limit from minutes to milliseconds: a limit of 5 gives 300000. The
    // 64-bit type keeps long travel times from overflowing.
    const int64_t travelMinutes = 60000;
    // Before CreateBoard has run cargoUis is empty, so the loop does nothing.
    for (int32_t i = 0; i < BoatRows && static_cast<std::size_t>(i) < cargoUis.size(); ++i) {
        CargoUi* row = cargoUis[static_cast<std::size_t>(i)].Get();
        if (row == nullptr) continue;
        const int32_t cargoDescId = static_cast<std::size_t>(i) < cargoboardDesc->cargoDescIds.size()
                                        ? cargoboardDesc->cargoDescIds[static_cast<std::size_t>(i)]
                                        : -1;
        DesignDB* design = GetDesignDb();
        const auto cargoDesc = design != nullptr ? design->GetById<CargoDesc>(cargoDescId) : nullptr;
        // A module from the server marks the position as an unlocked boat. Without one the design
        // record supplies the lock, and without either the position is logged and left as it is.
        if (const protocol::CargoModule* cargo = board.GetCargoByIndex(i)) {
            const int64_t duration =
                cargoDesc != nullptr ? cargoDesc->returnTimer.GetLimitForLevel(Game::PlayerExp().Level()) * travelMinutes : 0;
            row->SetupCargo(*cargo, crateTooltip, cargoTimeTooltip, duration, cargoboardDesc->tutorialCargoDescId);
        } else if (cargoDesc != nullptr) {
            row->Setup(*cargoDesc, i);
        } else {
            engine::Debug::LogError("CargoboardUi: no boat record " + std::to_string(cargoDescId) + " for position " +
                                    std::to_string(i));
        }
    }
}

void CargoboardUi::OnCargoEntryUpdate(int32_t /*cargoIndex*/) {
    // The index in the event is not used; every filled boat of the player's own board is reported
    // again.
    if (!IsOpen || !Game::Cargoboards().Data.IsMyCargoboard()) return;
    SendHelpSeenForFilledBoats();
}

void CargoboardUi::SendHelpSeenForFilledBoats() const {
    for (const protocol::CargoModule& cargo : Game::Cargoboards().Data.Cargos)
        if (AllCratesFilled(cargo))
            ModuleSender::SendToServer(protocol::CargoFriendHelpSeenRequestModule(cargo.cargoIndex));
}

void CargoboardUi::Close() {
    CloseTooltips();
    for (const auto& handle : cargoUis)
        if (CargoUi* row = handle.Get()) row->canUpdateCargo.Set();
    UiBuildingWindow::Close();
}

void CargoboardUi::CloseTooltips() {
    if (CrateTooltip* panel = crateTooltip.Get()) panel->Close();
    if (CargoTimeTooltip* panel = cargoTimeTooltip.Get()) panel->Close();
}

// The tens give the boat and the last digit the crate, so 21 is crate 1 of boat 2. Returns null
// for an index that fits no crate, and logs the reason unless the row itself is missing.
CargoEntryUi* CargoboardUi::CrateOfRewardIndex(int index) {
    const int boat = index / 10;
    const int crate = index % 10;
    const std::string prefix = "Server sent reward index of '" + std::to_string(index) + "' which translates to cargoIndex '" +
                               std::to_string(boat) + "' and slotIndex '" + std::to_string(crate);
    // Division rounds toward zero, so -9 to -1 give boat 0 and are caught below by their negative
    // crate, while -10 gives boat -1 and is caught here. The subscript below is therefore never
    // negative.
    if (index < -9 || boat >= static_cast<int>(cargoUis.size())) {
        engine::Debug::LogError(prefix + "', but cargoIndex is out of bounds");
        return nullptr;
    }
    CargoUi* row = cargoUis[static_cast<std::size_t>(boat)].Get();
    if (row == nullptr) return nullptr;
    if (crate < 0 || crate >= static_cast<int>(row->CargoUiEntries.size())) {
        engine::Debug::LogError(prefix + "', but slotIndex is out of bounds");
        return nullptr;
    }
    return row->CargoUiEntries[static_cast<std::size_t>(crate)].Get();
}

engine::Transform* CargoboardUi::GetRewardStartAnchor(int index) {
    CargoEntryUi* crate = CrateOfRewardIndex(index);
    return crate != nullptr ? crate->transform() : nullptr;
}

bool CargoboardUi::IsRewardSourceActive(int index) {
    const int boat = index / 10;
    // Tests the range before the subscript; an index outside it falls through to
    // CrateOfRewardIndex, which logs it.
    if (boat >= 0 && boat < static_cast<int>(cargoUis.size()) && cargoUis[static_cast<std::size_t>(boat)].Get() == nullptr) {
        engine::Debug::LogError("IsRewardSourceActive: cargoUi is null!?!?");
        return false;
    }
    if (cargoUis.empty()) {
        engine::Debug::LogError("IsRewardSourceActive: cargoUIs is null!?!?");
        return false;
    }
    CargoEntryUi* crate = CrateOfRewardIndex(index);
    // A crate in a hidden row or a closed window exists but is not active in the hierarchy, so it
    // does not count as a source.
    return crate != nullptr && crate->gameObject()->activeInHierarchy();
}

}  // namespace tolvan
