/*
 * Shows one station's server state and lets the player fill the slots for the next dish. Open
 * looks up the station's desc, fetches its state and draws it through RefreshUi; later states
 * arrive through HandleComboMinigamesUpdate, which replaces currentState and draws again. Between
 * states, Update runs the countdown, which calls RefreshUi once both cool-downs are over. A change
 * in a slot goes through OnIngredientsChanged, which sets the start button and the expected dish.
 * RefreshUi needs both desc and currentState, and the flag isOnCooldown it sets decides what the
 * other methods allow and show.
 */
#include "minigames/ui/ComboMinigameUi.h"

#include <algorithm>
#include <string>

#include "buildings/records/UiBuildingDesc.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "minigames/ComboMinigames.h"
#include "net/time/ServerTime.h"
#include "quests/DescProgression.h"
#include "services/audio/AudioEvent.h"
#include "tutorial/ContextTutorialManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// Gives null while the front end is not instantiated, so callers treat that case like a record
// that was not found.
template <typename T>
std::shared_ptr<T> Record(int32_t descId) {
    return FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<T>(descId) : nullptr;
}

// Parts are optional in the layout: a handle that yields null is passed over.
void SetShown(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.Get()) object->SetActive(shown);
}

}  // namespace

// The base and the part types are registered ahead of the window, whose fields hold handles to
// those parts.
void ComboMinigameUi::RegisterType() {
    static const bool registered = [] {
        UiBuildingWindow::RegisterType();
        Slot::RegisterType();
        StatusMessage::RegisterType();
        AttemptsArea::RegisterType();
        ComboBook::RegisterType();
        ResultPopup::RegisterType();
        engine::TypeRegistry::Register<ComboMinigameUi>("Tolvan.ComboMinigameUi")
            .Base<UiBuildingWindow>()
            .Field("comboAnimator", &ComboMinigameUi::comboAnimator)
            .Field<std::vector<engine::Handle<engine::Image>>>("comboAnimationIngredients",
                                                               &ComboMinigameUi::comboAnimationIngredients)
            .Field("expectedResultAnimator", &ComboMinigameUi::expectedResultAnimator)
            .Field("expectedResultImage", &ComboMinigameUi::expectedResultImage)
            .FieldWith("unknownResultSprite", engine::SpriteFieldReader(&ComboMinigameUi::unknownResultSprite))
            .Field("startComboButton", &ComboMinigameUi::startComboButton)
            .Field("skipComboCooldownButton", &ComboMinigameUi::skipComboCooldownButton)
            .FieldWith("resultPopupPrefab",
                       [](ComboMinigameUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(owner.resultPopupPrefab, json, context);
                       })
            .Field("attemptsArea", &ComboMinigameUi::attemptsArea)
            .Field("statusMessage", &ComboMinigameUi::statusMessage)
            .Field<std::vector<engine::Handle<Slot>>>("slots", &ComboMinigameUi::slots)
            .Field("popupHeader", &ComboMinigameUi::popupHeader)
            .Field("cooldownState", &ComboMinigameUi::cooldownState)
            .Field("availableState", &ComboMinigameUi::availableState)
            .Field("contentWindow", &ComboMinigameUi::contentWindow)
            .Field("comboBookButton", &ComboMinigameUi::comboBookButton)
            .Field("comboBook", &ComboMinigameUi::comboBook);
        return true;
    }();
    (void)registered;
}

// The UI desc id decides: only an id with a ComboMinigameDesc record gets a window, and each such
// building gets the same catalogue instance.
BaseWindow* ComboMinigameUi::WindowOfBuilding(const UiBuildingDesc& building) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr || Record<ComboMinigameDesc>(building.UiDescId) == nullptr) return nullptr;
    return ui->Catalogue().ComboCookingUi.Instance();
}

void ComboMinigameUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::OnComboMinigamesUpdate>(this, &ComboMinigameUi::HandleComboMinigamesUpdate);
}

// Undoes OnSubscribe in reverse order; the event, object and method must match those given to
// Listen.
void ComboMinigameUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnComboMinigamesUpdate>(this, &ComboMinigameUi::HandleComboMinigamesUpdate);
    UiBuildingWindow::OnUnsubscribe();
}

// Runs in a fixed order: the desc first, since the header, drag menu and refresh all read it, then
// the state, then the drawing. If the desc is not found, the window stays open but is not filled.
void ComboMinigameUi::Open() {
    UiBuildingWindow::Open();
    // The window is shared by the stations: another station's desc is looked up again.
    if (!initialized || desc == nullptr || desc->id != DescId) Initialize();
    if (!initialized) {
        engine::Debug::LogError("ComboMinigamesUi could not be properly initialized");
        return;
    }
    if (PopupHeader* header = popupHeader.Get(); header != nullptr && header->HeaderText)
        header->HeaderText->SetText(LocalizableString::Get(desc->locaName));
    SetupDragMenu();
    const int32_t tutorial = GetContextTutorialDescId();
    // Opening shows the tutorial by itself only until it has been seen; the header's help button
    // shows it at any time.
    if (tutorial > 0 && !Game::DescProgression().IsSeen(tutorial))
        ContextTutorialManager::ShowContextTutorialPopup(tutorial);
    currentState = Game::ComboMinigames().GetMinigameState(DescId);
    // Set before RefreshUi so that a window opened in the middle of cooking counts as already
    // started. SetupComboAnimator would otherwise take it for a new start and fire the Start
    // trigger.
    wasComboCooldownState = currentState && ServerTime::GetCurrentServerTime() < currentState->comboCooldownEnd;
    RefreshUi();
    // RefreshUi returns early when there is no state, and this call still sets the start button
    // and the expected result from the slots.
    OnIngredientsChanged();
}

// May run again for another station. The listeners are added the first time only, or one click
// would call its method twice. A failed lookup also clears initialized, which stops RefreshUi and
// Update from working with a null desc.
bool ComboMinigameUi::Initialize() {
    if (!listenersAdded) AddListeners();
    desc = Record<ComboMinigameDesc>(DescId);
    initialized = desc != nullptr;
    if (!initialized)
        engine::Debug::LogError("Error while trying to Initialize ComboMinigamesUi, could not find desc for id: " +
                                std::to_string(DescId));
    return initialized;
}

void ComboMinigameUi::AddListeners() {
    listenersAdded = true;
    // The callbacks hold a handle instead of this and resolve it when they run, doing nothing if
    // it yields null.
    const engine::Handle<ComboMinigameUi> self(this);
    // Turns a member method without arguments into a callback that goes through the handle.
    const auto call = [self](void (ComboMinigameUi::*method)()) {
        return [self, method] {
            if (ComboMinigameUi* window = self.Get()) (window->*method)();
        };
    };
    if (PopupHeader* header = popupHeader.Get()) {
        if (header->CloseButton) header->CloseButton->AddListener(call(&ComboMinigameUi::Close));
        if (header->HelpButton)
            header->HelpButton->AddListener([self] {
                const ComboMinigameUi* window = self.Get();
                const int32_t tutorial = window != nullptr ? window->GetContextTutorialDescId() : -1;
                if (tutorial > 0) ContextTutorialManager::ShowContextTutorialPopup(tutorial);
            });
    }
    if (skipComboCooldownButton && skipComboCooldownButton->Button)
        skipComboCooldownButton->Button->AddListener(call(&ComboMinigameUi::SkipWaiting));
    if (startComboButton) startComboButton->AddListener(call(&ComboMinigameUi::OnClickConfirmIngredients));
    // OpenComboBook hides the drag menu, and the book's closing brings it back. The IsShown test
    // keeps the menu from appearing when the window itself is no longer shown.
    if (ComboBook* book = comboBook.Get())
        book->OnFullyClosed.Subscribe([self](BaseUiElement*) {
            if (ComboMinigameUi* window = self.Get(); window != nullptr && window->IsShown) window->UpdateDragMenu(true);
        });
    if (comboBookButton) comboBookButton->AddListener(call(&ComboMinigameUi::OpenComboBook));
    // This hook is how a change made in a slot reaches the start button, the status message and
    // the expected result.
    for (const auto& held : slots)
        if (Slot* slot = held.Get()) slot->OnIngredientChange = call(&ComboMinigameUi::OnIngredientsChanged);
}

void ComboMinigameUi::OpenComboBook() {
    ComboBook* book = comboBook.Get();
    if (book == nullptr || !desc) return;
    book->gameObject()->SetActive(true);
    book->Open();
    // Without a state nothing counts as discovered, so the book is set up with an empty list.
    if (currentState) book->Setup(currentState->knownCombos, desc->validComboDescList);
    else book->Setup({}, desc->validComboDescList);
    UpdateDragMenu(false);
}

bool ComboMinigameUi::IsComboBookShown() const {
    const ComboBook* book = comboBook.Get();
    return book != nullptr && book->IsShown;
}

// The drag menu is an object of its own, so it has to be closed along with the window.
void ComboMinigameUi::Close() {
    if (initialized) UpdateDragMenu(false);
    UiBuildingWindow::Close();
}

// Draws the whole window from currentState and the server clock, and may be called at any time.
// The steps depend on their order: isOnCooldown is set first because the slot, animation and
// status steps below read it.
void ComboMinigameUi::RefreshUi() {
    if (!initialized) {
        engine::Debug::LogError("ComboMinigameUi: Could not RefreshUi because the it was not correctly initialized");
        return;
    }
    if (!currentState) {
        engine::Debug::LogError("ComboMinigameUi: Could not RefreshUi because the current state is null");
        return;
    }
    const protocol::ComboMinigameResponseModule& state = *currentState;
    const int64_t now = ServerTime::GetCurrentServerTime();
    // A cool-down is over at the very moment it ends: with an end of 5000, a clock of 4999 is
    // still waiting and 5000 is not.
    const bool comboCd = now < state.comboCooldownEnd;
    const bool attemptsCd = now < state.attemptsCooldownEnd;
    isOnCooldown = comboCd || attemptsCd;
    // While the attempts cool-down runs, the display shows 0 whatever count the state carries.
    if (AttemptsArea* attempts = attemptsArea.Get()) attempts->Setup(attemptsCd ? 0 : state.attempts);
    if (skipComboCooldownButton) skipComboCooldownButton->gameObject()->SetActive(isOnCooldown);
    if (startComboButton) startComboButton->gameObject()->SetActive(!isOnCooldown);
    // With no attempts left, the waiting view is held back until cooking ends. For example, 0
    // attempts with only the combo cool-down running gives false and keeps availableState shown;
    // once that cool-down is over, the same 0 gives true.
    const bool waitingForAttempts = attemptsCd || (!comboCd && state.attempts <= 0);
    SetShown(cooldownState, waitingForAttempts);
    SetShown(availableState, !waitingForAttempts);
    // Counted before ShowSlotIngredients fills the slots from the state; OnIngredientsChanged
    // further down sets the same animator flag again from the filled slots.
    const int filled = static_cast<int>(UsingIngredients().size());
    if (engine::Animator* expected = expectedResultAnimator.Get(); expected != nullptr && expected->HasParameter(AnimHashes::Show))
        expected->SetBool(AnimHashes::Show, !isOnCooldown && filled >= desc->minIngredients);
    // A state may arrive while the book is open, and the drag menu must then stay closed.
    UpdateDragMenu(!IsComboBookShown());
    ShowSlotIngredients();
    // A new discovery may name the dish the slots already hold.
    OnIngredientsChanged();
    // Has to follow ShowSlotIngredients, because it copies the slots' sprites into the cooking
    // animation.
    SetupComboAnimator(comboCd);
    if (isOnCooldown) {
        // Zero lets the next call pass its once-a-second check, so the price and the time left are
        // written at once.
        lastSecondUpdate = 0;
        UpdateTimeAndSkipCost();
    }
    // A result is not shown before cooking has ended, even if the state already names it.
    if (comboCd) return;
    // An id of 0 or less means there is no result. Otherwise the slots are cleared before the
    // popup comes up, also when the dish record is missing and only an error is logged.
    if (state.resultComboDescId > 0) {
        for (const auto& held : slots) {
            if (Slot* slot = held.Get()) {
                slot->ClearIngredient();
                slot->UpdateIcon();
            }
        }
        if (const auto dish = Record<ComboDesc>(state.resultComboDescId)) ShowResultPopup(*dish, state.newDiscovery);
        else engine::Debug::LogError("ComboMinigameUi: no dish record for the result " + std::to_string(state.resultComboDescId));
    }
    // The slots are counted again because a result may just have cleared them. During a cool-down
    // the message belongs to UpdateTimeAndSkipCost.
    if (!isOnCooldown)
        if (StatusMessage* status = statusMessage.Get())
            status->ShowActiveStatus(static_cast<int>(UsingIngredients().size()) >= desc->minIngredients);
}

// Needs a currentState, which RefreshUi has checked. Ingredients go to slots by index, and a slot
// with no id, or an id of 0 or less, keeps what it holds. With three slots and the ids A, 0, the
// first slot gets A and the other two are left as the player filled them.
void ComboMinigameUi::ShowSlotIngredients() {
    const auto& ingredients = currentState->ingredients;
    if (ingredients.size() > slots.size())
        engine::Debug::LogError("ComboMinigameUi: the state holds " + std::to_string(ingredients.size()) +
                                " ingredients but the window has " + std::to_string(slots.size()) +
                                " slots; the rest is not shown");
    // Every slot is locked while cooking, also one the state leaves empty.
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Slot* slot = slots[index].Get();
        if (slot == nullptr) continue;
        // isOnCooldown also covers the wait for new attempts, so the slots are locked then too.
        slot->CanInteract = !isOnCooldown;
        if (index >= ingredients.size() || ingredients[index] <= 0) continue;
        if (const auto item = Record<ExchangeableDesc>(ingredients[index])) {
            slot->SetIngredient(item);
            slot->UpdateIcon();
        }
    }
}

// Takes only states for the station on display; one for another station is dropped with a warning.
void ComboMinigameUi::HandleComboMinigamesUpdate(const protocol::ComboMinigameResponseModule* data) {
    if (data == nullptr) {
        engine::Debug::LogError("ComboMinigamesUi OnStateChanged: Invalid event data");
        return;
    }
    if (data->descId != DescId) {
        engine::Debug::LogWarning("ComboMinigamesUi OnStateChanged: Event data desc id does not match the current ui building");
        return;
    }
    // The state is copied whole, so the window does not depend on the event's data after this
    // call.
    currentState = *data;
    RefreshUi();
}

// Empty slots are skipped, so positions are lost while order and repeats are kept: A, empty, A
// gives A, A.
std::vector<int32_t> ComboMinigameUi::UsingIngredients() const {
    std::vector<int32_t> used;
    for (const auto& held : slots)
        if (const Slot* slot = held.Get(); slot != nullptr && slot->Ingredient()) used.push_back(slot->Ingredient()->id);
    return used;
}

// Brings everything that depends on the slots' content up to date. With a minimum of 2, one filled
// slot disables the start button and hides the expected result; a second one enables the button
// and looks the dish up.
void ComboMinigameUi::OnIngredientsChanged() {
    if (!desc) return;
    const std::vector<int32_t> using_ = UsingIngredients();
    const bool tooFew = static_cast<int>(using_.size()) < desc->minIngredients;
    // During a cool-down the message shows the time left and must not be overwritten.
    if (StatusMessage* status = statusMessage.Get(); status != nullptr && !isOnCooldown) status->ShowActiveStatus(!tooFew);
    if (startComboButton) startComboButton->SetInteractable(!tooFew);
    if (engine::Animator* expected = expectedResultAnimator.Get(); expected != nullptr && expected->HasParameter(AnimHashes::Show))
        expected->SetBool(AnimHashes::Show, !isOnCooldown && !tooFew);
    // The picture may keep its old dish here, since the Show flag has just been set to false.
    if (tooFew) return;
    if (currentState) ShowExpectedResult(ComboMinigames::GetComboFromIngredients(currentState->knownCombos, using_));
    else ShowExpectedResult(ComboMinigames::GetComboFromIngredients({}, using_));
}

// A dish that is not yet discovered, has no record, or is the failure id looks the same to the
// player: the unknown sprite.
void ComboMinigameUi::ShowExpectedResult(int32_t expectedComboDescId) {
    engine::Image* image = expectedResultImage.Get();
    if (image == nullptr) return;
    const auto expected = expectedComboDescId != ComboMinigames::FailureComboDescId ? Record<ComboDesc>(expectedComboDescId)
                                                                                   : nullptr;
    if (expected != nullptr && IsKnownCombo(*expected)) {
        image->SetSprite(expected->Icon);
        TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), image->rectTransform(),
                                            LocalizableString::Get(expected->locaName),
                                            LocalizableString::Get(expected->LocaDescription()));
        return;
    }
    image->SetSprite(unknownResultSprite);
    // The image is reused, so the tooltip of a dish shown earlier has to be taken off.
    TooltipHelper::RemoveTooltip(image->rectTransform());
}

// Without a state no dish counts as known.
bool ComboMinigameUi::IsKnownCombo(const ComboDesc& expectedResult) const {
    if (!currentState) return false;
    const auto& known = currentState->knownCombos;
    return std::find(known.begin(), known.end(), expectedResult.id) != known.end();
}

// Only the cooking station has a tutorial. Other stations get -1, which is why callers test for a
// value above 0.
int32_t ComboMinigameUi::GetContextTutorialDescId() const {
    if (DescId == CookingMinigameDescId) return CookingContextTutorialDescId;
    engine::Debug::LogWarning("ComboMinigamesUi: Context tutorial is not available for descId: " + std::to_string(DescId));
    return -1;
}

// RefreshUi clears isOnCooldown once both ends have passed, and that also stops these calls.
void ComboMinigameUi::Update() {
    if (initialized && isOnCooldown && IsShown && currentState) UpdateTimeAndSkipCost();
}

}  // namespace tolvan
