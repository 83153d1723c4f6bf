/*
 * Fills a reusable panel with one chosen map location at a time. Setup is the entry point and may
 * run again for a newly chosen location: it wires the buttons, has SetSceneGroupDesc look up the
 * scene group and rebuild the preview and reward copies, then decides which parts are visible. The
 * flags showsQuest and dailyQuestCompleted, set there, steer what Open, Update and the countdown
 * do afterwards. Button actions capture ids and handles instead of plain pointers, because they
 * run after Setup has returned.
 */
#include "ui/worldmap/WorldMapLevelInfoPanel.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocalizableString.h"
#include "economy/Events.h"
#include "economy/PlayerExp.h"
#include "economy/records/EventDesc.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "quests/DescProgression.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/IconTextContainer.h"
#include "ui/widgets/ItemSlotPreviewUi.h"
#include "world/assets/TemplateAsset.h"
#include "world/desc/DesignDBConstants.h"
#include "world/records/ItemDesc.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapUi.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/IWorldObjectWindows.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// An unset handle is skipped, so callers need not test whether the layout has the part.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The button must not be null, since it is dereferenced at once. A button without a text child is
// left as it is.
void SetButtonText(TolvanButton* button, const std::string& text) {
    if (engine::Text* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

// 86,400,000 ms. The LL suffix makes the product 64-bit, like the server times it is combined
// with.
constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;

bool OnExpeditionNow() {
    const SceneView* scene = Game::GameLevel().Get();
    return scene != nullptr && scene->SceneGroupDesc_ != nullptr && scene->SceneGroupDesc_->isExpedition;
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The animator is addressed by hashed parameter names, so these strings must match the names in
// the animator's own data.
const std::int32_t LockedHash = engine::Animator::StringToHash("locked");
const std::int32_t JustUnlockedHash = engine::Animator::StringToHash("justUnlocked");

}  // namespace

const std::int32_t WorldMapLevelInfoPanel::CompletedHash = engine::Animator::StringToHash("completed");
const std::int32_t WorldMapLevelInfoPanel::AlreadyCompletedHash = engine::Animator::StringToHash("alreadyCompleted");
const std::int32_t WorldMapLevelInfoPanel::LevelInfoPanelStartLeftHash =
    engine::Animator::StringToHash("LevelInfoPanelStartLeft");
const std::int32_t WorldMapLevelInfoPanel::LevelInfoPanelStartRightHash =
    engine::Animator::StringToHash("LevelInfoPanelStartRight");

// The lambda behind the static runs once however often this is called, so WorldMapUi can call it
// as well without registering the type twice.
void WorldMapLevelInfoPanel::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        TolvanButton::RegisterType();
        IconTextContainer::RegisterType();
        ItemSlotPreviewUi::RegisterType();
        engine::TypeRegistry::Register<WorldMapLevelInfoPanel>("Tolvan.WorldMapLevelInfoPanel")
            .Base<BaseWindow>()
            .Field("headerText", &WorldMapLevelInfoPanel::headerText)
            .Field("levelText", &WorldMapLevelInfoPanel::levelText)
            .Field("playerAreaDescriptionText", &WorldMapLevelInfoPanel::playerAreaDescriptionText)
            .Field("inviteFriendButton", &WorldMapLevelInfoPanel::inviteFriendButton)
            .Field("travelButtonPlayerArea", &WorldMapLevelInfoPanel::travelButtonPlayerArea)
            .Field("travelButtonAdventureZone", &WorldMapLevelInfoPanel::travelButtonAdventureZone)
            .Field("closeButton", &WorldMapLevelInfoPanel::closeButton)
            .Field("lockedAdventureZone", &WorldMapLevelInfoPanel::lockedAdventureZone)
            .Field("unlockedAdventureZone", &WorldMapLevelInfoPanel::unlockedAdventureZone)
            .Field("unlockedPlayerArea", &WorldMapLevelInfoPanel::unlockedPlayerArea)
            .Field("travelButtonExpedition", &WorldMapLevelInfoPanel::travelButtonExpedition)
            .Field("azButtonsContainer", &WorldMapLevelInfoPanel::azButtonsContainer)
            .Field("azResources", &WorldMapLevelInfoPanel::azResources)
            .Field("expeditionsResources", &WorldMapLevelInfoPanel::expeditionsResources)
            .Field("expeditionButtonsContainer", &WorldMapLevelInfoPanel::expeditionButtonsContainer)
            .Field("zoneImagePreviewAZ", &WorldMapLevelInfoPanel::zoneImagePreviewAZ)
            .Field("zoneImagePreviewFarm", &WorldMapLevelInfoPanel::zoneImagePreviewFarm)
            .Field("availableResourcesList", &WorldMapLevelInfoPanel::availableResourcesList)
            .FieldWith("availableResourcePrototype",
                       [](WorldMapLevelInfoPanel& panel, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(panel.availableResourcePrototype, json, context);
                       })
            .Field("questRewardItem", &WorldMapLevelInfoPanel::questRewardItem)
            .Field("questText", &WorldMapLevelInfoPanel::questText)
            .Field("questIcon", &WorldMapLevelInfoPanel::questIcon)
            .Field("questProgressText", &WorldMapLevelInfoPanel::questProgressText)
            .Field("questTimerText", &WorldMapLevelInfoPanel::questTimerText)
            .Field("dailyQuestAnimator", &WorldMapLevelInfoPanel::dailyQuestAnimator);
        return true;
    }();
    (void)registered;
}

void WorldMapLevelInfoPanel::OnCreate() {
    BaseWindow::OnCreate();
    // The panel wakes at its first open, after its first set-up: that label stands.
    TolvanButton* expedition = travelButtonExpedition.Get();
    // Without the flag test, a first set-up made during an expedition would lose its "you are
    // here" text to the ordinary travel label.
    if (expedition != nullptr && !expeditionButtonLabelled)
        SetButtonText(expedition, Loca::GetExternal("expedition.travelbutton"));
}

// Publishes the two travel buttons under fixed identifiers in the tutorial manager's registry. A
// button whose handle is unset is left out.
void WorldMapLevelInfoPanel::OnSubscribe() {
    ActionRegistry& registry = Game::TutorialManager().UiRegistry;
    if (travelButtonAdventureZone)
        registry.RegisterIdentifier(TravelToAZButtonIdentifier, *travelButtonAdventureZone->gameObject());
    if (travelButtonPlayerArea)
        registry.RegisterIdentifier(TravelToPlayerAreaButtonIdentifier, *travelButtonPlayerArea->gameObject());
}

// Mirrors OnSubscribe with the same identifiers and objects. A button added to one of the two
// methods has to be added to the other, or its entry outlives the subscription.
void WorldMapLevelInfoPanel::OnUnsubscribe() {
    ActionRegistry& registry = Game::TutorialManager().UiRegistry;
    if (travelButtonAdventureZone)
        registry.UnregisterIdentifier(TravelToAZButtonIdentifier, *travelButtonAdventureZone->gameObject());
    if (travelButtonPlayerArea)
        registry.UnregisterIdentifier(TravelToPlayerAreaButtonIdentifier, *travelButtonPlayerArea->gameObject());
}

void WorldMapLevelInfoPanel::Open() {
    BaseWindow::Open();
    ApplyQuestAnimatorState();
}

// Reads showsQuest and dailyQuestCompleted, so Setup has to assign both before calling. Without a
// visible quest the animator is left untouched.
void WorldMapLevelInfoPanel::ApplyQuestAnimatorState() {
    engine::Animator* animator = dailyQuestAnimator.Get();
    if (animator == nullptr || !showsQuest) return;
    animator->SetBool(CompletedHash, false);
    animator->SetBool(AlreadyCompletedHash, dailyQuestCompleted);
}

// Runs every frame; the unforced call leaves the text alone until the formatted time differs.
void WorldMapLevelInfoPanel::Update() {
    if (showsQuest) UpdateQuestCountdown(false);
}

// A null image clears both previews, because an empty sprite is written in its place.
void WorldMapLevelInfoPanel::SetPreviewImage(const engine::Image* image) {
    const engine::SpriteRef sprite = image != nullptr ? image->sprite() : engine::SpriteRef();
    if (engine::Image* az = zoneImagePreviewAZ.Get()) az->SetSprite(sprite);
    if (engine::Image* farm = zoneImagePreviewFarm.Get()) farm->SetSprite(sprite);
}

std::string WorldMapLevelInfoPanel::TimeLeftUntilNextDay(std::int64_t serverTimeMs) {
    // Adding a day and taking the remainder again keeps the result within 0 to 86,399,999 even for
    // a negative time, since a C++ remainder takes the sign of the dividend: -1 stays -1 at first
    // and then becomes 86,399,999.
    const std::int64_t intoDay = ((serverTimeMs % kMsPerDay) + kMsPerDay) % kMsPerDay;
    // Integer division drops the partial second: 86,398,500 ms into the day leaves 1,500 ms, which
    // becomes 1,000. At midnight exactly a full day is left, and during the last 999 ms the result
    // is 0.
    const std::int64_t wholeSeconds = (kMsPerDay - intoDay) / 1000 * 1000;
    return TimeFormatter::FormatTimeString(wholeSeconds, true);
}

// Compares formatted texts, not times, so the label is rebuilt when the visible time changes and
// not on every frame. A set-up forces it because dailyQuestCompleted, and with it the wording, may
// have changed while the time still reads the same.
void WorldMapLevelInfoPanel::UpdateQuestCountdown(bool force) {
    const std::string left = TimeLeftUntilNextDay(ServerTime::GetCurrentServerTime());
    if (!force && left == questTimeLeft) return;
    questTimeLeft = left;
    if (engine::Text* timer = questTimerText.Get()) {
        const char* key = dailyQuestCompleted ? "levelinfo.dailyquest.nextIn" : "levelinfo.dailyquest.timeLeft";
        timer->SetText(LocalizableString(key, "timeLeft", questTimeLeft, false).ToString());
    }
}

// Brings the button into one of three states: already on an expedition, travel refused with a
// tooltip, or travel offered with an action. Being on an expedition wins over canTravel; that test
// reads the current scene's flag, not sceneGroupDescId.
void WorldMapLevelInfoPanel::SetupExpeditionButton(std::int32_t sceneGroupDescId, bool canTravel) {
    TolvanButton* button = travelButtonExpedition.Get();
    if (button == nullptr) return;
    auto* rect = button->GetComponent<engine::RectTransform>();
    // Tells an OnCreate that runs later to keep the label written below.
    expeditionButtonLabelled = true;
    if (OnExpeditionNow()) {
        SetButtonText(button, Loca::GetExternal("travel_screen.youarehere"));
        button->SetInteractable(false);
        return;
    }
    SetButtonText(button, Loca::GetExternal("expedition.travelbutton"));
    // The panel is reused between locations. Without clearing, a click would also run the actions
    // of earlier set-ups, and the tooltip of a refused one would stay on a button that now works.
    button->RemoveAllListeners();
    if (rect != nullptr) TooltipHelper::RemoveTooltip(rect);
    button->SetInteractable(canTravel);
    if (!canTravel) {
        // The reason stays at hand: the button says why it cannot be used.
        if (rect != nullptr && TooltipUi::CanCreate()) {
            TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), rect,
                                                Loca::GetExternal("expedition.travelbutton.tooltip.header"),
                                                Loca::GetExternal("expedition.travelbutton.tooltip.body"));
        }
        return;
    }
    // The parent is read before Close so that the friend list can open where the panel was. If the
    // panel is already gone, the list is still requested, with a null parent.
    button->AddListener(Delegate<>([self = engine::Handle<WorldMapLevelInfoPanel>(this), sceneGroupDescId] {
        // Held by handle: closing the panel may take its parent along.
        const engine::Handle<engine::Transform> under(self ? self->transform()->parent() : nullptr);
        if (self) self->Close();
        if (IWorldObjectWindows* windows = IWorldObjectWindows::Reach("WorldMapLevelInfoPanel"))
            windows->OpenMatchmakingFriendlist(sceneGroupDescId, true, false, under.Get());
    }));
}

// Can run repeatedly on one instance, so it replaces listeners instead of adding to them. The
// travel buttons need just the id and are wired first; the choice of visible parts reads the
// looked-up record and has to follow SetSceneGroupDesc.
void WorldMapLevelInfoPanel::Setup(std::int32_t sceneGroupDescId, std::optional<WorldMapQuestState> quest,
                                   engine::Transform* parent, std::function<void()> onCloseButton, bool canTravel) {
    if (parent != nullptr) transform()->SetParent(parent, false);
    const SceneView* scene = Game::GameLevel().Get();
    const bool youAreHere = scene != nullptr && scene->SceneGroupId() == sceneGroupDescId;
    SetupTravelButton(travelButtonAdventureZone.Get(), sceneGroupDescId, youAreHere);
    SetupTravelButton(travelButtonPlayerArea.Get(), sceneGroupDescId, youAreHere);
    // Kept in a member and read at click time, so the close button runs the callback of the latest
    // set-up.
    onClose = std::move(onCloseButton);
    if (TolvanButton* close = closeButton.Get()) {
        close->RemoveAllListeners();
        close->AddListener(Delegate<>([self = engine::Handle<WorldMapLevelInfoPanel>(this)] {
            if (self && self->onClose) self->onClose();
        }));
    }
    if (TolvanButton* invite = inviteFriendButton.Get(); invite != nullptr && quest.has_value()) {
        invite->RemoveAllListeners();
        invite->AddListener(Delegate<>([self = engine::Handle<WorldMapLevelInfoPanel>(this), sceneGroupDescId] {
            if (!self) return;
            const engine::Handle<engine::Transform> under(self->transform()->parent());
            self->Close();
            if (IWorldObjectWindows* windows = IWorldObjectWindows::Reach("WorldMapLevelInfoPanel"))
                windows->OpenMatchmakingFriendlist(sceneGroupDescId, false, false, under.Get());
        }));
    }
    // Fills in the quest texts and rewards even for a locked location; which containers are active
    // is decided further down.
    SetSceneGroupDesc(sceneGroupDescId, quest);
    if (inviteFriendButton) inviteFriendButton->gameObject()->SetActive(false);
    // The failed lookup has already been logged. The rest dereferences sceneGroup and must not run
    // without it.
    if (sceneGroup == nullptr) return;
    if (levelText) {
        levelText->SetText(
            LocalizableString("travel_screen.level", "unlocklevel", sceneGroup->levelRequirement, false).ToString());
    }
    // Reaching the requirement is enough: with a requirement of 12, level 11 is locked and level
    // 12 is not.
    const bool locked = Game::PlayerExp().Level() < sceneGroup->levelRequirement;
    // A location with neither previews of its own nor a quest counts as a player area. The test
    // reads the record's itemPreviews, not PreviewDescIds, so resources from a running event do
    // not turn a player area into an adventure zone.
    const bool adventureZone = !sceneGroup->itemPreviews.empty() || quest.has_value();
    // The three conditions exclude each other, so one container is chosen: locked wins whatever
    // the kind of location, and adventureZone picks between the other two.
    SetActive(lockedAdventureZone, locked);
    SetActive(unlockedAdventureZone, !locked && adventureZone);
    SetActive(unlockedPlayerArea, !locked && !adventureZone);
    if (!locked && !adventureZone && playerAreaDescriptionText)
        playerAreaDescriptionText->SetText(Loca::GetExternal(sceneGroup->LocaDescription()));
    // True for an unlocked location with a quest, so the next line may dereference the optional
    // once showsQuest holds.
    showsQuest = quest.has_value() && !locked && adventureZone;
    dailyQuestCompleted = showsQuest && quest->allConditionsMet;
    if (!locked && adventureZone) ApplyUnlockAnimatorState(quest.has_value());
    // Both calls read the flags assigned above, so they cannot move ahead of them.
    if (showsQuest) {
        ApplyQuestAnimatorState();
        UpdateQuestCountdown(true);
    }
    const bool expedition = sceneGroup->isExpedition;
    // These four depend on isExpedition alone and are switched for locked locations too.
    SetActive(azButtonsContainer, !expedition);
    SetActive(azResources, !expedition);
    SetActive(expeditionButtonsContainer, expedition);
    SetActive(expeditionsResources, expedition);
    if (expedition) SetupExpeditionButton(sceneGroupDescId, canTravel);
}

// Old listeners are cleared before the early return, so at the player's own location the button
// ends up disabled and without an action.
void WorldMapLevelInfoPanel::SetupTravelButton(TolvanButton* button, std::int32_t sceneGroupDescId, bool youAreHere) {
    if (button == nullptr) return;
    button->RemoveAllListeners();
    SetButtonText(button, Loca::GetExternal(youAreHere ? "travel_screen.youarehere" : "travel_screen.travel"));
    button->SetInteractable(!youAreHere);
    if (youAreHere) return;
    // Captures just the id, so the action does not depend on the panel, which closes along with
    // the map. The map closes before travel starts; without a cached map, travel goes ahead all
    // the same.
    button->AddListener(Delegate<>([sceneGroupDescId] {
        if (UiManager* ui = Game::UI().Get()) {
            if (WorldMapUi* map = ui->FindCachedUiElement<WorldMapUi>()) map->Close();
        }
        Game::TravelTo(sceneGroupDescId);
    }));
}

void WorldMapLevelInfoPanel::SetSceneGroupDesc(std::int32_t sceneGroupDescId,
                                               const std::optional<WorldMapQuestState>& quest) {
    DesignDB* designDb = GetDesignDb();
    // Overwritten even when the lookup fails, so a null tells Setup that the requested location
    // has no record.
    sceneGroup = designDb != nullptr ? designDb->GetById<SceneGroupDesc>(sceneGroupDescId) : nullptr;
    if (sceneGroup == nullptr) {
        engine::Debug::LogError("Trying to show level info panel for sceneGroupDescId " +
                                std::to_string(sceneGroupDescId) + ", but no desc found.");
        return;
    }
    if (headerText) headerText->SetText(Loca::GetExternal(sceneGroup->locaName));
    SetPreviewDescIds(PreviewDescIds());
    // Comes before ShowQuest, which would otherwise have its new copies removed, and runs without
    // a quest too, so the previous location's rewards do not stay.
    DestroyShownRewards();
    if (quest) ShowQuest(*quest);
}

void WorldMapLevelInfoPanel::ApplyUnlockAnimatorState(bool hasQuest) {
    engine::Animator* animator = dailyQuestAnimator.Get();
    // Without a quest the player's progress is not touched, which saves the unlock animation for
    // the first quest shown.
    if (!hasQuest) {
        if (animator != nullptr) animator->SetBool(LockedHash, true);
        return;
    }
    // The unlock animation of the daily quest plays once per player.
    DescProgression& progression = Game::DescProgression();
    const std::int32_t unlockAnimationSeen = DesignDBConstants::MapQuestEmptyTutorialDataDescId;
    const bool seen = progression.IsSeen(unlockAnimationSeen);
    if (animator != nullptr) {
        animator->SetBool(LockedHash, !seen);
        if (!seen) animator->SetTrigger(JustUnlockedHash);
    }
    // The seen flag was read before this mark, so this set-up still triggers the animation and
    // later ones do not.
    if (!seen) progression.MarkAsSeen(unlockAnimationSeen);
}

// Needs a non-null sceneGroup. Starts with the record's own previews and appends event resources
// in order, skipping ids already present: previews 7 and 9 with event resources 9 and 12 give 7,
// 9, 12.
std::vector<std::int32_t> WorldMapLevelInfoPanel::PreviewDescIds() const {
    std::vector<std::int32_t> ids = sceneGroup->itemPreviews;
    for (const std::shared_ptr<RunningEvent>& running : Game::Events().RunningEvents) {
        // An event the server has ended adds nothing more, though the list still holds it.
        if (running == nullptr || running->Ended) continue;
        const std::shared_ptr<const EventDesc> event = Events::EventDescOf(*running);
        if (event == nullptr) continue;
        for (const EventDescEntry& resource : event->sceneGroupResources) {
            // The key names the scene group and the value an item to preview there.
            if (resource.keyDescId != sceneGroup->id) continue;
            if (std::find(ids.begin(), ids.end(), resource.valueDescId) == ids.end())
                ids.push_back(resource.valueDescId);
        }
    }
    return ids;
}

// Clears the list before checking for the UI and the design data, so a failure leaves it empty
// instead of showing another location's resources.
void WorldMapLevelInfoPanel::SetPreviewDescIds(const std::vector<std::int32_t>& descIds) {
    engine::GameObject* list = availableResourcesList.Get();
    if (list == nullptr) return;
    // Counting upwards relies on destroyed children keeping their places for the moment; if they
    // left the list at once, every second one would be skipped.
    for (int i = 0; i < list->transform()->childCount(); ++i)
        engine::Object::Destroy(list->transform()->GetChild(i)->gameObject());
    UiManager* ui = Game::UI().Get();
    DesignDB* designDb = GetDesignDb();
    if (ui == nullptr || designDb == nullptr) return;
    for (const std::int32_t descId : descIds) {
        auto* preview = ui->CreateChild<ItemSlotPreviewUi>(availableResourcePrototype, list->transform());
        const std::shared_ptr<ItemDesc> item = designDb->GetById<ItemDesc>(descId);
        if (item == nullptr) {
            engine::Debug::LogError("Trying to display preview for descId '" + std::to_string(descId) +
                                    "' but this is no valid ItemDesc");
            continue;
        }
        if (preview == nullptr) continue;
        preview->SetItem(*item);
        auto* rect = preview->GetComponent<engine::RectTransform>();
        if (rect != nullptr && TooltipUi::CanCreate()) {
            TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), rect, Loca::GetExternal(item->locaName),
                                                Loca::GetExternal(item->LocaDescription()));
        }
    }
}

void WorldMapLevelInfoPanel::ShowQuest(const WorldMapQuestState& quest) {
    SetText(questText, quest.objectiveText);
    SetText(questProgressText, quest.progressText);
    SetActive(availableResourcesList, true);
    // Uses the quest passed in, because Setup has not yet assigned showsQuest and
    // dailyQuestCompleted at this point.
    if (engine::Animator* animator = dailyQuestAnimator.Get()) {
        animator->SetBool(CompletedHash, false);
        animator->SetBool(AlreadyCompletedHash, quest.allConditionsMet);
    }
    IconTextContainer* prototype = questRewardItem.Get();
    DesignDB* designDb = GetDesignDb();
    if (prototype == nullptr) return;
    engine::Transform* parent = prototype->transform()->parent();
    for (const DescAmount& reward : quest.rewards) {
        // The copy shares the template's parent, which is where ShownRewards looks for it.
        engine::GameObject* copy = engine::Object::Instantiate(prototype->gameObject(), parent);
        if (copy == nullptr) continue;
        // A copy of the hidden template starts inactive. ShownRewards passes over inactive
        // children, so without this line DestroyShownRewards would miss the copy later.
        copy->SetActive(true);
        auto* container = copy->GetComponent<IconTextContainer>();
        if (container == nullptr) continue;
        container->SetAmountAndIcon(reward.amount, DescAmount::GetDescIcon(reward));
        if (quest.allConditionsMet) container->SetTextColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        auto* rect = copy->GetComponent<engine::RectTransform>();
        if (rect == nullptr || designDb == nullptr || !TooltipUi::CanCreate()) continue;
        // The id is captured by value: reward refers into the quest given to Setup, which no
        // longer exists when the tooltip asks for its description.
        TooltipHelper::SetupAsDescriptionTooltip(TooltipUi::GetInstance(), rect, [descId = reward.descId] {
            DesignDB* db = GetDesignDb();
            return db != nullptr ? db->GetById<ObjDesc>(descId).get() : nullptr;
        });
    }
}

// Finds the copies by scanning the template's siblings, so there is no separate list to keep in
// step.
std::vector<IconTextContainer*> WorldMapLevelInfoPanel::ShownRewards() const {
    std::vector<IconTextContainer*> shown;
    IconTextContainer* prototype = questRewardItem.Get();
    if (prototype == nullptr || prototype->transform()->parent() == nullptr) return shown;
    engine::Transform* parent = prototype->transform()->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        auto* container = child->GetComponent<IconTextContainer>();
        if (container == nullptr || container == prototype || !child->activeSelf()) continue;
        // A copy marked for destruction can still be among the children. Without this test, a
        // second set-up would report old rewards together with the new ones.
        if (child->IsDestroyRequested()) continue;
        shown.push_back(container);
    }
    return shown;
}

// Walks the returned vector, not the child list, so destroying cannot disturb the loop. The
// template survives because ShownRewards leaves it out.
void WorldMapLevelInfoPanel::DestroyShownRewards() {
    for (IconTextContainer* shown : ShownRewards()) engine::Object::Destroy(shown->gameObject());
}

}  // namespace tolvan
