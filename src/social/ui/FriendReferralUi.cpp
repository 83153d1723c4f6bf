#include "social/ui/FriendReferralUi.h"

#include <string>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/FriendReferralData.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {

void FriendReferralUi::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        engine::TypeRegistry::Register<FriendReferralUi>("Tolvan.FriendReferralUi")
            .Base<BasePopup>()
            .Field("closeButton", &FriendReferralUi::closeButton)
            .Field("myCodeText", &FriendReferralUi::myCodeText)
            .Field("friendsRecruitedValue", &FriendReferralUi::friendsRecruitedValue)
            .Field("unavailableEnterCode", &FriendReferralUi::unavailableEnterCode)
            .Field("activeEnterCode", &FriendReferralUi::activeEnterCode)
            .Field("postEnterCode", &FriendReferralUi::postEnterCode);
        return true;
    }();
    (void)registered;
}

void FriendReferralUi::OnCreate() {
    BasePopup::OnCreate();
    if (TolvanButton* close = closeButton.Get()) {
        close->AddListener([self = engine::Handle<FriendReferralUi>(this)] {
            if (FriendReferralUi* window = self.Get()) window->Close();
        });
    }
}

void FriendReferralUi::OnSubscribe() {
    BasePopup::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::OnFriendEnteredReferralCode>(this,
                                                                      &FriendReferralUi::OnFriendEnteredReferralCode);
}

void FriendReferralUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnFriendEnteredReferralCode>(
        this, &FriendReferralUi::OnFriendEnteredReferralCode);
    BasePopup::OnUnsubscribe();
}

std::string FriendReferralUi::RecruitedText(int invited, const FriendReferralDesc* desc) {
    const int last = desc != nullptr && !desc->milestones.empty() ? desc->milestones.back().level : 0;
    return std::to_string(invited) + "/" + std::to_string(last);
}

void FriendReferralUi::Setup() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().FriendReferralDesc() : nullptr;
    const FriendReferralData& referral = Game::FriendReferral();
    if (TolvanText* recruited = friendsRecruitedValue.Get())
        recruited->SetText(RecruitedText(referral.ReferredByCount, desc.get()));
    if (TolvanText* code = myCodeText.Get()) code->SetText(referral.MyCode);
    ShowPanels(desc.get());
}

void FriendReferralUi::ShowPanels(const FriendReferralDesc* desc) {
    const auto show = [](const engine::Handle<engine::GameObject>& panel, bool shown) {
        if (engine::GameObject* object = panel.Get()) object->SetActive(shown);
    };
    if (!Game::FriendReferral().CanEnterCode) {
        show(activeEnterCode, false);
        show(unavailableEnterCode, false);
        show(postEnterCode, true);
        return;
    }
    const int maxLevel = desc != nullptr ? desc->maxLevelForEnteringCode : 0;
    if (Game::PlayerExp().Level() > maxLevel) {
        // Too far in the game to have been recruited: the whole enter-code area goes.
        show(activeEnterCode, false);
        show(postEnterCode, false);
        show(unavailableEnterCode, true);
        if (engine::GameObject* unavailable = unavailableEnterCode.Get()) {
            if (engine::Transform* area = unavailable->transform()->parent()) area->gameObject()->SetActive(false);
        }
        return;
    }
    show(activeEnterCode, true);
    show(unavailableEnterCode, false);
    show(postEnterCode, false);
}

}  // namespace tolvan
