/*
 * Builds the referral window from the design data and the player's referral state, and rebuilds it
 * whenever a friend enters the code. Setup clears and refills the milestone rows, counts the
 * reached ones, and either sets the progress bar directly or schedules an animation that Update
 * then advances frame by frame. Both ways take the bar's value from ProgressTarget, so they end at
 * the same place. The milestones must be sorted by ascending level, because the reached ones are
 * treated as the first entries of the list.
 */
#include "social/ui/FriendReferralUi.h"

#include <algorithm>
#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "core/util/ExtensionMethods.h"
#include "economy/PlayerExp.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "net/config/BuildEnvironmentData.h"
#include "platform/ShareSheet.h"
#include "services/analytics/Tracking.h"
#include "social/FriendReferralData.h"
#include "social/ui/FriendReferralEnterCodeRewardUi.h"
#include "social/ui/FriendReferralEnterCodeUi.h"
#include "social/ui/FriendReferralRewardUi.h"
#include "tutorial/ContextTutorialManager.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

// Maps 0 to 0 and 1 to 1, moving fast at first and slowing towards the end: 0.5 gives 1 - 0.125 =
// 0.875.
float EaseOutCubic(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}

std::shared_ptr<FriendReferralDesc> ReferralDesc() {
    DesignDB* designDb = BaseUi::GetDesignDb();
    return designDb != nullptr ? designDb->FriendReferralDesc() : nullptr;
}

// A new row from a hidden template object, under that parent; null without either.
template <class Row>
Row* RowFrom(const engine::Handle<Row>& rowTemplate, engine::Transform* parent) {
    const Row* prototype = rowTemplate.Get();
    if (prototype == nullptr || parent == nullptr) return nullptr;
    engine::GameObject* created = engine::Object::Instantiate(prototype->gameObject(), parent);
    if (created == nullptr) return nullptr;
    // The copy takes over the template's hidden state, so it has to be switched on here.
    created->SetActive(true);
    return created->GetComponent<Row>();
}

void Show(const engine::Handle<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* object = panel.Get()) object->SetActive(shown);
}

}  // namespace

void FriendReferralUi::RegisterType() {
    // The static's initialiser runs on the first call only; later calls do nothing. The base and
    // the row types are registered before this type.
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        FriendReferralRewardUi::RegisterType();
        FriendReferralEnterCodeRewardUi::RegisterType();
        FriendReferralEnterCodeUi::RegisterType();
        engine::TypeRegistry::Register<FriendReferralUi>("Tolvan.FriendReferralUi")
            .Base<BasePopup>()
            .Field("rewardTemplate", &FriendReferralUi::rewardTemplate)
            .Field("header", &FriendReferralUi::header)
            .Field("enterFriendCodeSubText", &FriendReferralUi::enterFriendCodeSubText)
            .Field("enterFriendRewardImage", &FriendReferralUi::enterFriendRewardImage)
            .Field("enterCodeButton", &FriendReferralUi::enterCodeButton)
            .Field("myCodeText", &FriendReferralUi::myCodeText)
            .Field("shareCodeButton", &FriendReferralUi::shareCodeButton)
            .Field("friendsRecruitedValue", &FriendReferralUi::friendsRecruitedValue)
            .Field("unavailableEnterCode", &FriendReferralUi::unavailableEnterCode)
            .Field("activeEnterCode", &FriendReferralUi::activeEnterCode)
            .Field("postEnterCode", &FriendReferralUi::postEnterCode)
            .Field("rewardsAnchor", &FriendReferralUi::rewardsAnchor)
            .Field("rewardProgressBar", &FriendReferralUi::rewardProgressBar)
            .Field("postEnterCodeRewardsParent", &FriendReferralUi::postEnterCodeRewardsParent)
            .Field("postEnterCodeReward", &FriendReferralUi::postEnterCodeReward);
        return true;
    }();
    (void)registered;
}

void FriendReferralUi::OnCreate() {
    BasePopup::OnCreate();
    // The listeners capture a handle rather than this, so a click that arrives after the window is
    // gone finds null and does nothing. They are added without clearing earlier ones, so running
    // this twice on one window would make each click act twice.
    const engine::Handle<FriendReferralUi> self(this);
    if (PopupHeader* top = header.Get()) {
        if (TolvanButton* close = top->CloseButton.Get()) {
            close->AddListener([self] {
                if (FriendReferralUi* window = self.Get()) window->Close();
            });
        }
        if (TolvanButton* help = top->HelpButton.Get())
            help->AddListener([] { ContextTutorialManager::ShowContextTutorialPopup(HelpTutorialDataDescId); });
    }
    if (TolvanButton* enter = enterCodeButton.Get()) {
        enter->AddListener([self] {
            if (FriendReferralUi* window = self.Get()) window->OpenEnterCode();
        });
    }
    if (TolvanButton* share = shareCodeButton.Get()) {
        share->AddListener([self] {
            if (FriendReferralUi* window = self.Get()) window->Share();
        });
    }
}

void FriendReferralUi::OnSubscribe() {
    BasePopup::OnSubscribe();
    // Needs the matching Unlisten in OnUnsubscribe, with the same object and method, or the bus
    // would go on calling a window that has left.
    Game::EventBus().Listen<TolvanEvent::OnFriendEnteredReferralCode>(this,
                                                                      &FriendReferralUi::OnFriendEnteredReferralCode);
}

void FriendReferralUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnFriendEnteredReferralCode>(
        this, &FriendReferralUi::OnFriendEnteredReferralCode);
    BasePopup::OnUnsubscribe();
}

void FriendReferralUi::OpenEnterCode() {
    // After Close nothing here touches the window's own members; the next popup is opened through
    // the UI manager alone.
    Close();
    if (UiManager* ui = Game::UI().Get())
        ui->OpenElement<FriendReferralEnterCodeUi>([](FriendReferralEnterCodeUi& popup) { popup.Setup(); });
}

std::string FriendReferralUi::RecruitedText(int invited, const FriendReferralDesc* desc) {
    // Takes the last entry, not the highest level. The count is not capped, so 12 invited against
    // a last level of 10 reads "12/10".
    const int last = desc != nullptr && !desc->milestones.empty() ? desc->milestones.back().level : 0;
    return std::to_string(invited) + "/" + std::to_string(last);
}

std::string FriendReferralUi::LevelRewardText(int32_t playerLevel) {
    return LocalizableString("friend_referral.enter_code.progress.reward.text", "playerlevel", playerLevel, false)
        .ToString();
}

// Each milestone owns an equal share of the bar, however far apart the levels are. With levels 1,
// 3 and 5 and 4 invited, two are reached: step 0 ends at 1/3, step 1 at 2/3, and step 2 is half
// way from 3 to 5, so it ends at 2.5/3, about 0.83.
float FriendReferralUi::ProgressTarget(const std::vector<MilestoneReward>& milestones, int index, int current,
                                       int invited) {
    const int n = static_cast<int>(milestones.size());
    if (n == 0) return 0.0f;
    if (index < current) return static_cast<float>(index + 1) / static_cast<float>(n);
    if (index >= n) return 1.0f;
    const int prev = index == 0 ? 0 : milestones[index - 1].level;
    const int step = milestones[index].level - prev;
    // Two milestones at the same level give a step of 0, which must not become a divisor.
    const float reached =
        step <= 0 ? 1.0f : std::clamp(static_cast<float>(invited - prev) / static_cast<float>(step), 0.0f, 1.0f);
    return (static_cast<float>(index) + reached) / static_cast<float>(n);
}

// Can run again at any time while the window is open, so it replaces everything an earlier run
// left behind: rows, handles, the milestone copy and a running animation.
void FriendReferralUi::Setup() {
    const auto desc = ReferralDesc();
    const FriendReferralData& referral = Game::FriendReferral();
    const int invited = referral.ReferredByCount;
    // Everything under the anchor goes, so the row template has to be kept somewhere else.
    ExtensionMethods::DestroyChildrenImmediate(rewardsAnchor.Get());
    milestoneItems.clear();
    // A copy, because Update goes on reading the milestones after the description held here is
    // released.
    shownMilestones = desc != nullptr ? desc->milestones : std::vector<MilestoneReward>();
    int current = 0;
    UiManager* ui = Game::UI().Get();
    for (std::size_t i = 0; i < shownMilestones.size(); ++i) {
        FriendReferralRewardUi* item = RowFrom(rewardTemplate, rewardsAnchor.Get());
        if (item == nullptr) break;
        milestoneItems.emplace_back(item);
        const MilestoneReward milestone = shownMilestones[i];
        // The list of override pictures may be shorter than the milestones; a row beyond its end
        // gets an empty sprite, which makes SetData fall back to the reward's icon.
        const engine::SpriteRef overrideImage =
            i < desc->rewardOverrideImages.size() ? desc->rewardOverrideImages[i] : engine::SpriteRef();
        const engine::Handle<FriendReferralRewardUi> row(item);
        if (ui != nullptr) {
            // The row is filled one frame later. The action owns copies of the milestone and the
            // picture, and looks the row up again through its handle, since another Setup may have
            // destroyed it by then.
            ui->AddFrameDelayedAction(
                [row, milestone, overrideImage] {
                    if (FriendReferralRewardUi* shown = row.Get()) shown->SetData(milestone, overrideImage);
                },
                1, true);
        }
        // With levels 1, 3 and 5 and 4 invited, current ends at 2, which is both the number
        // reached and the index of the next milestone. On the first showing the checkmarks are
        // left to the animation, which sets them through Claim.
        if (invited >= milestone.level) {
            ++current;
            if (alreadyAnimated) item->SetClaimState(true);
        }
    }
    if (TolvanText* recruited = friendsRecruitedValue.Get()) recruited->SetText(RecruitedText(invited, desc.get()));
    if (alreadyAnimated) {
        // A refresh in the middle of the animation ends it: the new rows already carry their
        // checkmarks, and the bar jumps to its final value.
        progress.running = false;
        SetProgress(ProgressTarget(shownMilestones, current, current, invited));
    } else {
        // Set when the animation is scheduled, not when it finishes, so a further Setup takes the
        // direct branch.
        alreadyAnimated = true;
        const engine::Handle<FriendReferralUi> self(this);
        if (ui != nullptr) {
            ui->AddFrameDelayedAction(
                [self, current, invited] {
                    if (FriendReferralUi* window = self.Get()) window->StartProgressAnimation(current, invited);
                },
                1, true);
        }
    }
    if (TolvanText* code = myCodeText.Get()) code->SetText(referral.MyCode);
    ShowPanels(desc.get());
}

void FriendReferralUi::SetProgress(float value) {
    if (engine::Slider* bar = rewardProgressBar.Get()) bar->SetValue(value);
}

void FriendReferralUi::StartProgressAnimation(int current, int invited) {
    // The values follow the order of the struct's fields: running, index, current, invited, t,
    // start, pause.
    progress = ProgressAnimation{true, 0, current, invited, 0.0f, 0.0f, 0.0f};
    SetProgress(0.0f);
}

// Runs one step per reached milestone, each a fill, a Claim and a pause, then a last fill part way
// to the next milestone. With two of three reached that is three fills and two pauses of half a
// second each, about 2.5 seconds.
void FriendReferralUi::Update() {
    if (!progress.running) return;
    const float dt = engine::Time::deltaTime();
    if (progress.pause > 0.0f) {
        progress.pause -= dt;
        // In the frame where the pause runs out, the next fill starts at once.
        if (progress.pause > 0.0f) return;
    }
    const int n = static_cast<int>(shownMilestones.size());
    const float target = ProgressTarget(shownMilestones, progress.index, progress.current, progress.invited);
    // Capped at 1, so a long frame cannot push the bar past its target; time left over is dropped.
    progress.t = std::min(1.0f, progress.t + dt / ProgressStepSeconds);
    SetProgress(progress.start + (target - progress.start) * EaseOutCubic(progress.t));
    if (progress.t < 1.0f) return;
    // The step just finished was the partial one towards an unreached milestone, so there is
    // nothing to claim.
    if (progress.index >= progress.current) {
        progress.running = false;
        return;
    }
    if (progress.index < static_cast<int>(milestoneItems.size())) {
        if (FriendReferralRewardUi* item = milestoneItems[progress.index].Get()) item->Claim();
    }
    ++progress.index;
    progress.t = 0.0f;
    // The next fill begins exactly where this one ended, which keeps the bar from jumping.
    progress.start = target;
    progress.pause = ClaimPauseSeconds;
    // Every milestone reached: the bar is full and there is no next one to fill towards.
    if (progress.index >= n) progress.running = false;
}

// Chooses one of three states. A player who can no longer enter a code sees the level rewards,
// whatever their level; only for the others does the level limit decide between the entry panel
// and hiding the area.
void FriendReferralUi::ShowPanels(const FriendReferralDesc* desc) {
    if (!Game::FriendReferral().CanEnterCode) {
        Show(activeEnterCode, false);
        Show(unavailableEnterCode, false);
        Show(postEnterCode, true);
        if (desc != nullptr) UpdateRewards(*desc);
        return;
    }
    // The limit itself still counts: with a limit of 20, level 20 may enter a code and level 21
    // may not. Without a description the limit is 0.
    const int maxLevel = desc != nullptr ? desc->maxLevelForEnteringCode : 0;
    if (Game::PlayerExp().Level() > maxLevel) {
        // Too far in the game to have been recruited: the whole enter-code area goes.
        Show(activeEnterCode, false);
        Show(postEnterCode, false);
        Show(unavailableEnterCode, true);
        if (engine::GameObject* unavailable = unavailableEnterCode.Get()) {
            // Switching off the parent hides all the panels beneath it, including the one just
            // shown.
            if (engine::Transform* area = unavailable->transform()->parent()) area->gameObject()->SetActive(false);
        }
        return;
    }
    Show(activeEnterCode, true);
    Show(unavailableEnterCode, false);
    Show(postEnterCode, false);
}

void FriendReferralUi::UpdateRewards(const FriendReferralDesc& desc) {
    ExtensionMethods::DestroyChildrenImmediate(postEnterCodeRewardsParent.Get());
    UiManager* ui = Game::UI().Get();
    const int32_t level = Game::PlayerExp().Level();
    for (const MilestoneReward& entry : desc.codeEnterReward) {
        // Rewards at level 1 or below get no row. With entries at 1, 5 and 10 and a player at
        // level 7, there are two rows: 5 completed, 10 still open.
        if (entry.level <= 1) continue;
        FriendReferralEnterCodeRewardUi* row = RowFrom(postEnterCodeReward, postEnterCodeRewardsParent.Get());
        if (row == nullptr || ui == nullptr) break;
        const std::string text = LevelRewardText(entry.level);
        const bool completed = level >= entry.level;
        // The text, the entry and the completed flag are captured by value, so the row shows the
        // state as it was when this method ran.
        ui->AddFrameDelayedAction(
            [shown = engine::Handle<FriendReferralEnterCodeRewardUi>(row), text, entry, completed] {
                if (FriendReferralEnterCodeRewardUi* target = shown.Get()) target->SetDataAsText(text, entry, completed);
            },
            1, true);
    }
}

std::string FriendReferralUi::FriendInviteLink() {
    const auto environment = BuildEnvironmentData::LoadFromResources();
    const std::string host = environment ? environment->AttributionLinkHost : std::string();
    return "https://" + host + "/zU62/FriendInvite";
}

void FriendReferralUi::Share() {
    Tracking::TrackReferralCodeSent();
    const FarmerView* me = Game::Me().Get();
    // Without a player view the message carries this placeholder instead of a name.
    const std::string playerName = me != nullptr ? me->PlayerName : "N/A";
    const std::string title = LocalizableString::Get("friend_referral.share.template.header");
    const std::string text = LocalizableString("friend_referral.share.template.text", false, "code",
                                               Game::FriendReferral().MyCode, "playername", OutsideText{playerName},
                                               "link", FriendInviteLink())
                                 .ToString();
    platform::ShareSheet::Current().Share(title, text);
    Close();
}

}  // namespace tolvan
