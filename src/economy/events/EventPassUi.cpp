/*
 * Runs the pass window of one running event. Opening does a full set-up, which fills the header,
 * makes a new preview character and restarts a coroutine that builds the reward rows over several
 * frames and then scrolls to the current level. A tapped cell calls back into the selection, which
 * shows its reward on the character or as an image. The window's own per-frame work is the time
 * left. When an events update turns the pass premium, the set-up runs again before the bought
 * rewards are shown. The event has to be set before opening, since set-up does nothing without
 * one.
 */
#include "economy/events/EventPassUi.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "economy/Events.h"
#include "economy/RunningEvent.h"
#include "economy/events/EventPassItemLevelUi.h"
#include "economy/events/EventPassItemUi.h"
#include "economy/events/EventPassPurchaseUi.h"
#include "economy/events/EventWindowParts.h"
#include "economy/records/EventDesc.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/widgets/PanelRotation.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "world/assets/TemplateAsset.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

// Gives null for a missing parent, an index past the last child, or a child without the component,
// so a caller can treat all three as "create a new one". Only the upper bound is checked; the
// index must not be negative.
template <typename T>
T* ChildComponent(engine::Transform* parent, int index) {
    return parent != nullptr && index < parent->childCount() ? parent->GetChild(index)->gameObject()->GetComponent<T>()
                                                             : nullptr;
}

}  // namespace

// The static local is initialised on the first call only, so repeated calls register nothing
// twice. The base and both item types come before the window itself.
void EventPassUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        EventPassItemUi::RegisterType();
        EventPassItemLevelUi::RegisterType();
        // Makes a reader for one template member: the returned lambda keeps the member pointer and
        // fills that member of whichever window is being read.
        const auto templateField = [](engine::Template EventPassUi::*field) {
            return [field](EventPassUi& ui, const nlohmann::json& json, engine::ReadContext& context) {
                TemplateAsset::ReadField(ui.*field, json, context);
            };
        };
        engine::TypeRegistry::Register<EventPassUi>("Tolvan.EventPassUi")
            .Base<BaseWindow>()
            .Field("hideBonusTiersUntilReached", &EventPassUi::hideBonusTiersUntilReached)
            .Field("closeButton", &EventPassUi::closeButton)
            .Field("helpButton", &EventPassUi::helpButton)
            .Field("buyPassButton", &EventPassUi::buyPassButton)
            .Field("backgroundBacker", &EventPassUi::backgroundBacker)
            .Field("backgroundColor", &EventPassUi::backgroundColor)
            .Field("backgroundGradient", &EventPassUi::backgroundGradient)
            .Field("iconNormal", &EventPassUi::iconNormal)
            .Field("iconPremium", &EventPassUi::iconPremium)
            .Field("levelNormalText", &EventPassUi::levelNormalText)
            .Field("levelPremiumText", &EventPassUi::levelPremiumText)
            .Field("xpText", &EventPassUi::xpText)
            .Field("titleText", &EventPassUi::titleText)
            .Field("subtitleText", &EventPassUi::subtitleText)
            .Field("descriptionText", &EventPassUi::descriptionText)
            .Field("itemName", &EventPassUi::itemName)
            .Field("itemText", &EventPassUi::itemText)
            .Field("itemSubText", &EventPassUi::itemSubText)
            .Field("xpProgress", &EventPassUi::xpProgress)
            .Field("itemImage", &EventPassUi::itemImage)
            .Field("rewardsList", &EventPassUi::rewardsList)
            .FieldWith("rewardItemTemplate", templateField(&EventPassUi::rewardItemTemplate))
            .FieldWith("bonusRewardItemTemplate", templateField(&EventPassUi::bonusRewardItemTemplate))
            .FieldWith("itemLevelProtoype", templateField(&EventPassUi::itemLevelProtoype))
            .Field("rewardsScrollRect", &EventPassUi::rewardsScrollRect)
            .Field("rotator", &EventPassUi::rotator)
            .FieldWith("characterTemplate", templateField(&EventPassUi::characterTemplate))
            .Field("characterAnimatorController", &EventPassUi::characterAnimatorController)
            .Field("renderToTextureUi", &EventPassUi::renderToTextureUi);
        return true;
    }();
    (void)registered;
}

void EventPassUi::OnCreate() {
    BaseWindow::OnCreate();
    // The listeners hold a handle and resolve it at the tap, so they do nothing once the window no
    // longer resolves.
    const engine::Handle<EventPassUi> self(this);
    if (closeButton) closeButton->AddListener([self] {
            if (EventPassUi* ui = self.Get()) ui->Close();
        });
    if (buyPassButton) {
        buyPassButton->AddListener([self] {
            if (EventPassUi* ui = self.Get()) ui->OpenPurchaseWindow();
        });
        if (buyPassButton->TextComponent) buyPassButton->TextComponent->SetLocalizedText("events.screen.buyPass");
    }
    if (helpButton) helpButton->AddListener([] {
            Game::EventBus().Post<TolvanEvent::UiElementInteracted>(std::string(UiElementIdentifierHelpButton));
        });
}

void EventPassUi::OnSubscribe() {
    BaseWindow::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::OnEndEvent>(this, &EventPassUi::OnEndEvent);
    Game::EventBus().Listen<TolvanEvent::OnEventsUpdated>(this, &EventPassUi::OnEventsUpdated);
}

// Mirrors OnSubscribe in reverse, with the base class last. The bus is given this object itself,
// so a Listen added there needs its Unlisten here.
void EventPassUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnEndEvent>(this, &EventPassUi::OnEndEvent);
    Game::EventBus().Unlisten<TolvanEvent::OnEventsUpdated>(this, &EventPassUi::OnEventsUpdated);
    BaseWindow::OnUnsubscribe();
}

// Set-up runs on each opening, so level, premium state and texts are read afresh. The upper right
// menu hidden here comes back in Close.
void EventPassUi::Open() {
    BaseWindow::Open();
    Setup();
    EventWindowParts::ShowUpperRightMenu(false);
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string("EventPass"));
}

void EventPassUi::Close() {
    BaseWindow::Close();
    EventWindowParts::ShowUpperRightMenu(true);
}

void EventPassUi::Update() {
    BaseWindow::Update();
    // RefreshTimeLeft dereferences the event without a check of its own, so the guard has to stay
    // with its callers.
    if (runningEvent != nullptr) RefreshTimeLeft();
}

// An empty text means there is nothing new to write, and the subtitle keeps what it shows.
void EventPassUi::RefreshTimeLeft() {
    const std::string text = EventWindowParts::TimeLeft("events.screen.timeLeft", runningEvent->EndTime, lastTimeLeftSeconds);
    if (subtitleText && !text.empty()) subtitleText->SetText(text);
}

// Leaves the window as it was when there is no event or no description for it. Otherwise it can be
// repeated at any time: opening and a premium change both come through here.
void EventPassUi::Setup() {
    if (runningEvent == nullptr) return;
    const auto desc = runningEvent->EventDesc();
    if (desc == nullptr) return;
    const bool premium = runningEvent->IsPremium;
    // Remembered so that OnEventsUpdated can tell a pass bought since this set-up from one that
    // was already premium.
    lastIsPremium = premium;
    if (iconNormal) iconNormal->gameObject()->SetActive(!premium);
    if (iconPremium) iconPremium->gameObject()->SetActive(premium);
    if (buyPassButton) buyPassButton->gameObject()->SetActive(!premium);
    if (backgroundBacker) backgroundBacker->SetSprite(desc->eventPassBackground);
    if (backgroundColor) backgroundColor->SetColor(desc->eventPassBackgroundColor);
    if (backgroundGradient) backgroundGradient->SetColor(desc->eventPassBackgroundGradient);
    if (titleText) titleText->SetLocalizedText(desc->locaName);
    const int32_t level = runningEvent->Level();
    const auto& levelText = premium ? levelPremiumText : levelNormalText;
    // The shown tier is one below the internal level: level 1 reads "0", level 5 reads "4". It
    // counts the rows that FillList marks as owned.
    if (levelText) levelText->SetText(std::to_string(level - 1));
    if (descriptionText) descriptionText->SetLocalizedText(premium ? desc->locaDescriptionWithPass : desc->locaDescription);
    if (const Experience* experience = runningEvent->Experience.get()) {
        if (xpProgress) xpProgress->SetValue(experience->CurrentLevelProgress01());
        // Experience is turned from a total into progress within the level. With a total of 250, a
        // level starting at 200 and 100 needed for the next, the text is "50 / 100". A span of 0
        // means no further level, and the maximum text replaces the numbers.
        const int32_t reached = experience->CurrentExperience() - desc->GetExpForLevel(level);
        const int32_t span = desc->GetExpForLevelRelative(level + 1);
        if (xpText)
            xpText->SetText(span == 0 ? LocalizableString::Get("events.screen.level.max")
                                      : std::to_string(reached) + " / " + std::to_string(span));
    }
    preview.SetUp({&characterTemplate, characterAnimatorController, rotator.Get(), renderToTextureUi.Get()});
    // Back to the starting value, so a count kept from an earlier event or opening does not carry
    // over into this refresh.
    lastTimeLeftSeconds = -1;
    RefreshTimeLeft();
    // The new preview character starts hidden, so a selection that survived is applied again; this
    // has to follow the preview's set-up.
    if (EventPassItemUi* selected = selectedItem.Get()) OnSelectReward(*selected);
    // A fill is spread over frames and may still be under way. Stopping it first keeps two fills
    // from working on the same rows and the same scroll position.
    if (listFill.IsRunning()) StopCoroutine(listFill);
    listFill = StartCoroutine(FillList());
}

// Level and premium state are read once at the start and hold for the whole fill; a later change
// needs a new Setup, which restarts it. Existing rows and cells are reused by position and only
// missing ones are instantiated.
engine::Routine EventPassUi::FillList() {
    const auto desc = runningEvent != nullptr ? runningEvent->EventDesc() : nullptr;
    if (desc == nullptr || !rewardsList) co_return;
    const int32_t level = runningEvent->Level();
    const bool premium = runningEvent->IsPremium;
    const int rows = static_cast<int>(desc->levels.size());
    EventWindowParts::DestroyChildrenFrom(rewardsList.Get(), rows);
    int row = 0;
    int cellCount = 0;
    // Entry 0 of the levels gets no row, so the row for level n is child n - 1. The scroll target
    // further down relies on that offset.
    for (int index = 1; index < rows; ++index) {
        // With bonus tiers starting at 10, a player at level 7 sees rows 1 to 9; from level 10 on
        // the bonus rows appear too. Leaving the loop is enough because each later index is a
        // bonus tier as well.
        if (hideBonusTiersUntilReached && level < desc->bonusTiersStartLevel && index >= desc->bonusTiersStartLevel)
            break;
        auto* levelUi = ChildComponent<EventPassItemLevelUi>(rewardsList.Get(), row);
        if (levelUi == nullptr) {
            engine::GameObject* created = itemLevelProtoype.Instantiate(rewardsList.Get());
            levelUi = created != nullptr ? created->GetComponent<EventPassItemLevelUi>() : nullptr;
        }
        ++row;
        if (levelUi == nullptr) continue;
        levelUi->SetLevel(index, level, desc->eventEndRewards);
        std::vector<EventPassItemReward> cells;
        // Free rewards come first and pass rewards after them, so a cell's position within the row
        // follows this order.
        for (const DescAmount& reward : desc->GetLevelRewards(index, false)) cells.push_back({reward, false});
        for (const DescAmount& reward : desc->GetLevelRewards(index, true)) cells.push_back({reward, true});
        engine::Transform* container = levelUi->rewardContainer.Get();
        EventWindowParts::DestroyChildrenFrom(container, static_cast<int>(cells.size()));
        // A row is owned once the level has moved past it: at level 4, rows 1 to 3 are owned and
        // row 4 is still being worked on.
        const bool owned = index < level;
        const bool bonus = index >= desc->bonusTiersStartLevel;
        EventPassItemUi* first = nullptr;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            auto* cell = ChildComponent<EventPassItemUi>(container, static_cast<int>(k));
            if (cell == nullptr) {
                engine::GameObject* created = (bonus ? bonusRewardItemTemplate : rewardItemTemplate).Instantiate(container);
                cell = created != nullptr ? created->GetComponent<EventPassItemUi>() : nullptr;
            }
            if (cell == nullptr) continue;
            // The running number starts at 1 and continues across rows instead of restarting in
            // each. The callback goes through a handle because cells can be tapped long after this
            // routine has ended.
            cell->SetReward(cells[k].Reward, ++cellCount, cells[k].IsPremium, owned, premium,
                            [self = engine::Handle<EventPassUi>(this)](EventPassItemUi& item) {
                                if (EventPassUi* ui = self.Get()) ui->OnSelectReward(item);
                            });
            if (first == nullptr) first = cell;
        }
        // Without a selection, the first cell of the first row not yet owned is chosen, or that of
        // the last row when all are owned. At level 4 that is row 4; if it has no cells, the next
        // row with one takes its place.
        if (!selectedItem && first != nullptr && (!owned || index == rows - 1)) OnSelectReward(*first);
        // Spreads the work over frames by pausing after rows 4, 8, 12 and so on.
        if (index % 4 == 0) co_await engine::WaitForEndOfFrame{};
    }
    // The positions and widths below are read after this pause, not in the frame that created the
    // last rows.
    co_await engine::WaitForSeconds{0.5f};
    // Scroll to the current level's row (the first row before any level is reached).
    if (!rewardsScrollRect || rewardsList->childCount() == 0) co_return;
    // The clamp covers both ends: level 0 gives row 0, and level 12 in a list of 10 rows gives row
    // 9.
    const int target = std::clamp(level - 1, 0, rewardsList->childCount() - 1);
    auto* listRect = dynamic_cast<engine::RectTransform*>(rewardsList.Get());
    auto* rowRect = dynamic_cast<engine::RectTransform*>(rewardsList->GetChild(target));
    auto* viewport = listRect != nullptr ? dynamic_cast<engine::RectTransform*>(listRect->parent()) : nullptr;
    if (listRect == nullptr || rowRect == nullptr || viewport == nullptr) co_return;
    const float v = viewport->rect().width;
    const float w = listRect->rect().width;
    const float x = rowRect->localPosition().x;
    const float r = rowRect->rect().width;
    // Rows within half a viewport of either end snap to 0 or 1; others are brought towards the
    // middle. With a viewport of 1000, a list of 3000 and a row 200 wide at x 1500, the goal is
    // (1500 - 500 + 100) / 2000 = 0.55.
    const float goal = x < v / 2 ? 0.0f : x > w - v / 2 ? 1.0f : (x - v / 2 + r / 2) / (w - v);
    const float from = rewardsScrollRect->horizontalNormalizedPosition();
    for (float t = 0.0f; t < 1.0f;) {
        // The scroll takes about two thirds of a second whatever the frame rate. Capping t at 1
        // makes the last step land exactly on the goal. The cubic ease-out starts fast: at t 0.5
        // it has covered 0.875 of the way.
        t = std::min(1.0f, t + 1.5f * engine::Time::deltaTime());
        const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        rewardsScrollRect->SetHorizontalNormalizedPosition(from + (goal - from) * eased);
        if (t < 1.0f) co_await engine::NextFrame{};
    }
}

// Empty when the design database or the reward's description is missing. Amounts of 1 or less give
// the plain name; for larger ones the plural is used if the description supports it, otherwise the
// singular goes beside the amount.
std::string EventPassUi::RewardName(const DescAmount& reward) {
    DesignDB* designDb = GetDesignDb();
    const auto desc = designDb != nullptr ? designDb->GetById(reward.descId) : nullptr;
    if (desc == nullptr) return {};
    if (reward.amount <= 1) return LocalizableString::Get(desc->locaName);
    const std::string name = LocalizableString::Get(desc->SupportsPlural() ? desc->locaNamePlural : desc->locaName);
    return LocalizableString("events.reward.multiple", false, "amount", reward.amount, "name", name).ToString();
}

// The old cell is unmarked before the new one is marked. Setup passes in the cell that is already
// selected, and the opposite order would leave it unmarked.
void EventPassUi::OnSelectReward(EventPassItemUi& itemUi) {
    if (EventPassItemUi* previous = selectedItem.Get()) previous->SetSelected(false);
    selectedItem = engine::Handle<EventPassItemUi>(&itemUi);
    itemUi.SetSelected(true);
    if (itemName) itemName->SetText(RewardName(itemUi.Reward));
    if (itemText) itemText->SetText(RunningEvent::GetRewardCategoryName(itemUi.itemDesc.get()));
    if (itemSubText) itemSubText->SetLocalizedText(itemUi.itemIsPremium ? "events.reward.withpass" : "events.reward.forfree");
    // Character and image exclude each other: the sprite is requested only when the preview could
    // not put the reward on the character.
    const bool onCharacter = preview.Show(itemUi.itemDesc.get());
    if (itemImage) {
        itemImage->gameObject()->SetActive(!onCharacter);
        if (!onCharacter) itemImage->SetSprite(RunningEvent::GetRewardSprite(itemUi.Reward.descId, 256, 256));
    }
}

// An empty selection also lets the next FillList choose its default cell again.
void EventPassUi::ResetSelectedItem() {
    if (EventPassItemUi* previous = selectedItem.Get()) previous->SetSelected(false);
    selectedItem = {};
}

void EventPassUi::OpenPurchaseWindow() {
    if (runningEvent == nullptr) return;
    // The same rows the claim window shows once the pass is bought: every row below the level,
    // row 0 included, as the server grants them.
    const auto rewards = runningEvent->GetRewardList(0, runningEvent->Level(), false, true);
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The purchase window is created on first use and reused while its handle still resolves.
    if (!eventPassPurchaseUi)
        eventPassPurchaseUi = engine::Handle<EventPassPurchaseUi>(
            ui->CreateChild<EventPassPurchaseUi>(UiManager::ElementTemplate<EventPassPurchaseUi>()));
    EventPassPurchaseUi* purchase = eventPassPurchaseUi.Get();
    if (purchase == nullptr) return;
    purchase->Open();
    // A reward list that could not be produced becomes an empty one, so the window still opens.
    purchase->Setup(runningEvent, rewards.value_or(std::vector<EventPassItemReward>{}));
}

// Compares the event objects themselves, so the end of another event leaves this window open. The
// null check keeps a null event from matching a window that has none.
void EventPassUi::OnEndEvent(const std::shared_ptr<RunningEvent>& ended) {
    if (ended != nullptr && ended == runningEvent) Close();
}

// Acts only on the change from not premium to premium. Setup stores the new state, so later
// updates do not show the bought rewards again.
void EventPassUi::OnEventsUpdated() {
    if (runningEvent == nullptr || !runningEvent->IsPremium || lastIsPremium) return;
    Setup();
    runningEvent->ShowPremiumBoughtRewards();
}

}  // namespace tolvan
