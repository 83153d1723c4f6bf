#include "ui/worldmap/WorldMapLevelInfoPanel.h"

#include <string>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocalizableString.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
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

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetButtonText(TolvanButton* button, const std::string& text) {
    if (engine::Text* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;

bool OnExpeditionNow() {
    const SceneView* scene = Game::GameLevel().Get();
    return scene != nullptr && scene->SceneGroupDesc_ != nullptr && scene->SceneGroupDesc_->isExpedition;
}

}  // namespace

const std::int32_t WorldMapLevelInfoPanel::CompletedHash = engine::Animator::StringToHash("completed");
const std::int32_t WorldMapLevelInfoPanel::AlreadyCompletedHash = engine::Animator::StringToHash("alreadyCompleted");
const std::int32_t WorldMapLevelInfoPanel::LevelInfoPanelStartLeftHash =
    engine::Animator::StringToHash("LevelInfoPanelStartLeft");
const std::int32_t WorldMapLevelInfoPanel::LevelInfoPanelStartRightHash =
    engine::Animator::StringToHash("LevelInfoPanelStartRight");

void WorldMapLevelInfoPanel::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        TolvanButton::RegisterType();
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
    if (expedition != nullptr && !expeditionButtonLabelled)
        SetButtonText(expedition, Loca::GetExternal("expedition.travelbutton"));
}

void WorldMapLevelInfoPanel::Open() {
    BaseWindow::Open();
    ApplyQuestAnimatorState();
}

void WorldMapLevelInfoPanel::ApplyQuestAnimatorState() {
    engine::Animator* animator = dailyQuestAnimator.Get();
    if (animator == nullptr || !showsQuest) return;
    animator->SetBool(CompletedHash, false);
    animator->SetBool(AlreadyCompletedHash, dailyQuestCompleted);
}

void WorldMapLevelInfoPanel::Update() {
    if (showsQuest) UpdateQuestCountdown(false);
}

void WorldMapLevelInfoPanel::SetPreviewImage(const engine::Image* image) {
    const engine::SpriteRef sprite = image != nullptr ? image->sprite() : engine::SpriteRef();
    if (engine::Image* az = zoneImagePreviewAZ.Get()) az->SetSprite(sprite);
    if (engine::Image* farm = zoneImagePreviewFarm.Get()) farm->SetSprite(sprite);
}

std::string WorldMapLevelInfoPanel::TimeLeftUntilNextDay(std::int64_t serverTimeMs) {
    const std::int64_t intoDay = ((serverTimeMs % kMsPerDay) + kMsPerDay) % kMsPerDay;
    const std::int64_t wholeSeconds = (kMsPerDay - intoDay) / 1000 * 1000;
    return TimeFormatter::FormatTimeString(wholeSeconds, true);
}

void WorldMapLevelInfoPanel::UpdateQuestCountdown(bool force) {
    const std::string left = TimeLeftUntilNextDay(ServerTime::GetCurrentServerTime());
    if (!force && left == questTimeLeft) return;
    questTimeLeft = left;
    if (engine::Text* timer = questTimerText.Get()) {
        const char* key = dailyQuestCompleted ? "levelinfo.dailyquest.nextIn" : "levelinfo.dailyquest.timeLeft";
        timer->SetText(LocalizableString(key, "timeLeft", questTimeLeft, false).ToString());
    }
}

void WorldMapLevelInfoPanel::SetupExpeditionButton(std::int32_t sceneGroupDescId, bool canTravel) {
    TolvanButton* button = travelButtonExpedition.Get();
    if (button == nullptr) return;
    auto* rect = button->GetComponent<engine::RectTransform>();
    expeditionButtonLabelled = true;
    if (OnExpeditionNow()) {
        SetButtonText(button, Loca::GetExternal("travel_screen.youarehere"));
        button->SetInteractable(false);
        return;
    }
    SetButtonText(button, Loca::GetExternal("expedition.travelbutton"));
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
    button->AddListener(Delegate<>([self = engine::Handle<WorldMapLevelInfoPanel>(this), sceneGroupDescId] {
        if (self) self->Close();
        if (IWorldObjectWindows* windows = IWorldObjectWindows::Reach("WorldMapLevelInfoPanel"))
            windows->OpenMatchmakingFriendlist(sceneGroupDescId, true, std::nullopt);
    }));
}

void WorldMapLevelInfoPanel::Setup(std::int32_t sceneGroupDescId, std::optional<WorldMapQuestState> quest,
                                   engine::Transform* parent, std::function<void()> onCloseButton, bool canTravel) {
    if (parent != nullptr) transform()->SetParent(parent, false);
    const SceneView* scene = Game::GameLevel().Get();
    const bool youAreHere = scene != nullptr && scene->SceneGroupId() == sceneGroupDescId;
    SetupTravelButton(travelButtonAdventureZone.Get(), sceneGroupDescId, youAreHere);
    SetupTravelButton(travelButtonPlayerArea.Get(), sceneGroupDescId, youAreHere);
    onClose = std::move(onCloseButton);
    if (TolvanButton* close = closeButton.Get()) {
        close->RemoveAllListeners();
        close->AddListener(Delegate<>([self = engine::Handle<WorldMapLevelInfoPanel>(this)] {
            if (self && self->onClose) self->onClose();
        }));
    }
    SetSceneGroupDesc(sceneGroupDescId);
    if (inviteFriendButton) inviteFriendButton->gameObject()->SetActive(false);
    if (sceneGroup == nullptr) return;
    if (levelText) {
        levelText->SetText(
            LocalizableString("travel_screen.level", "unlocklevel", sceneGroup->levelRequirement, false).ToString());
    }
    const bool locked = Game::PlayerExp().Level() < sceneGroup->levelRequirement;
    const bool adventureZone = !sceneGroup->itemPreviews.empty() || quest.has_value();
    SetActive(lockedAdventureZone, locked);
    SetActive(unlockedAdventureZone, !locked && adventureZone);
    SetActive(unlockedPlayerArea, !locked && !adventureZone);
    if (!locked && !adventureZone && playerAreaDescriptionText)
        playerAreaDescriptionText->SetText(Loca::GetExternal(sceneGroup->LocaDescription()));
    showsQuest = quest.has_value() && !locked && adventureZone;
    dailyQuestCompleted = showsQuest && quest->allConditionsMet;
    if (showsQuest) {
        ApplyQuestAnimatorState();
        UpdateQuestCountdown(true);
    }
    const bool expedition = sceneGroup->isExpedition;
    SetActive(azButtonsContainer, !expedition);
    SetActive(azResources, !expedition);
    SetActive(expeditionButtonsContainer, expedition);
    SetActive(expeditionsResources, expedition);
    if (expedition) SetupExpeditionButton(sceneGroupDescId, canTravel);
}

void WorldMapLevelInfoPanel::SetupTravelButton(TolvanButton* button, std::int32_t sceneGroupDescId, bool youAreHere) {
    if (button == nullptr) return;
    button->RemoveAllListeners();
    SetButtonText(button, Loca::GetExternal(youAreHere ? "travel_screen.youarehere" : "travel_screen.travel"));
    button->SetInteractable(!youAreHere);
    if (youAreHere) return;
    button->AddListener(Delegate<>([sceneGroupDescId] {
        if (UiManager* ui = Game::UI().Get()) {
            if (WorldMapUi* map = ui->FindCachedUiElement<WorldMapUi>()) map->Close();
        }
        Game::TravelTo(sceneGroupDescId);
    }));
}

void WorldMapLevelInfoPanel::SetSceneGroupDesc(std::int32_t sceneGroupDescId) {
    DesignDB* designDb = GetDesignDb();
    sceneGroup = designDb != nullptr ? designDb->GetById<SceneGroupDesc>(sceneGroupDescId) : nullptr;
    if (sceneGroup == nullptr) {
        engine::Debug::LogError("Trying to show level info panel for sceneGroupDescId " +
                                std::to_string(sceneGroupDescId) + ", but no desc found.");
        return;
    }
    if (headerText) headerText->SetText(Loca::GetExternal(sceneGroup->locaName));
}

}  // namespace tolvan
