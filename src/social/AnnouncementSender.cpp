#include "social/AnnouncementSender.h"

#include "avatars/FarmerView.h"
#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/RichText.h"
#include "core/events/SimpleAnnouncementData.h"
#include "economy/records/AchievementDesc.h"
#include "engine/app/Log.h"
#include "social/Friendlist.h"
#include "world/frontend/FrontEnd.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

namespace {
// Fills one placeholder. Player-supplied values go in with their markup escaped and are
// never looked up as text keys, so another player's name cannot inject markup or links.
std::string Fill(std::string text, const std::string& placeholder, const std::string& value) {
    const std::string token = "{" + placeholder + "}";
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

void Post(const std::string& headerKey, std::string message) {
    Game::EventBus().Post<TolvanEvent::SimpleAnnouncement>(
        SimpleAnnouncementData{Loca::GetExternal(headerKey), std::move(message)});
}
}  // namespace

bool AnnouncementSender::TryGetKnownPlayerName(int64_t playerId, std::string& name, const char* caller) {
    if (playerId == Game::Account().MyPlayerId) {
        name = Game::Me() ? Game::Me()->PlayerName : std::string();
        return true;
    }
    if (const Friend* known = Game::Friendlist().GetFriendById(playerId)) {
        name = known->Data.name;
        return true;
    }
    engine::Debug::LogWarningFormat("AnnouncementSender.{}: player {} is not on the friend list", caller, playerId);
    return false;
}

void AnnouncementSender::SendSharedLootMessage(const std::string& playerName, int32_t descId) {
    std::string objectName;
    if (FrontEnd* frontEnd = FrontEnd::Instance()) {
        if (auto desc = frontEnd->DesignDB().GetById(descId)) objectName = Loca::GetExternal(desc->locaName);
    }
    std::string message = Loca::GetExternal("popup.announcement.sharedloot.description");
    message =
        Fill(Fill(std::move(message), "playername", RichText::EscapeMarkup(playerName)), "objectname", objectName);
    Post("popup.announcement.sharedloot.header", std::move(message));
}

void AnnouncementSender::SendGiftReceivedMessage(int64_t playerId) {
    std::string name;
    if (!TryGetKnownPlayerName(playerId, name, "SendGiftReceivedMessage")) return;
    Post("popup.announcement.giftreceived.header",
         Fill(Loca::GetExternal("popup.announcement.giftreceived.description"), "playername",
              RichText::EscapeMarkup(name)));
}

std::function<void()>& AnnouncementSender::OpenAchievementsWindow() {
    static std::function<void()> open;
    return open;
}

void AnnouncementSender::SendAchievementCompletedMessage(const AchievementDesc& desc) {
    SimpleAnnouncementData data;
    data.Header = Fill(Loca::GetExternal("achievements.announcement.header"), "achievementname",
                       Loca::GetExternal(desc.locaName));
    data.Message = Loca::GetExternal(desc.LocaDescription());
    data.Icon = desc.Icon;
    data.OnTap = OpenAchievementsWindow();
    Game::EventBus().Post<TolvanEvent::OnAchievementAnnouncement>(std::move(data));
}

void AnnouncementSender::SendCannotJoinFarmMessage(int64_t playerId) {
    std::string name;
    if (!TryGetKnownPlayerName(playerId, name, "SendCannotJoinFarmMessage")) return;
    Post("popup.announcement.cannotjoin.header", Loca::GetExternal("popup.announcement.cannotjoin.description"));
}

void AnnouncementSender::SendWaitingCoopInteractionMessage(const FarmerView* farmer, bool /*isCoop*/) {
    if (farmer == nullptr) {
        engine::Debug::LogWarning("AnnouncementSender.SendWaitingCoopInteractionMessage: the farmer is gone");
        return;
    }
    Post("popup.notification.coop_interaction.header",
         Loca::GetExternal("popup.notification.coop_interaction_wait.text"));
}

void AnnouncementSender::SendPlayerJoinedCoopInteractionMessage(const FarmerView* farmer,
                                                                const std::string& coopHelpMessage,
                                                                const ObjDesc& desc, bool /*isCoop*/) {
    if (farmer == nullptr) {
        engine::Debug::LogWarning("AnnouncementSender.SendPlayerJoinedCoopInteractionMessage: the farmer is gone");
        return;
    }
    std::string message = Loca::GetExternal(coopHelpMessage);
    message = Fill(Fill(std::move(message), "playername", RichText::EscapeMarkup(farmer->PlayerName)), "objectname",
                   Loca::GetExternal(desc.locaName));
    Post("popup.notification.coop_interaction.header", std::move(message));
}

}  // namespace tolvan
