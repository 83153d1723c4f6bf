/*
 * Turns game happenings into short toasts: a sender checks its conditions, looks up localised
 * text, fills names into the placeholders and posts an event on the bus, so nothing here draws
 * anything. Most toasts go out as `SimpleAnnouncement`, but achievements use
 * `OnAchievementAnnouncement`, and the waiting and joined messages of cooperative objects use
 * `OnPlayerJoinedCoopInteraction`. When a check fails, the sender returns without posting and at
 * most leaves a log line. The one piece of shared state is the callback that opens the
 * achievements window, which must be installed before an achievement toast can carry it.
 */
#include "social/AnnouncementSender.h"

#include "avatars/FarmerView.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/RichText.h"
#include "core/events/SimpleAnnouncementData.h"
#include "economy/records/AchievementDesc.h"
#include "engine/app/Log.h"
#include "social/Friendlist.h"
#include "world/frontend/FrontEnd.h"
#include "world/desc/ObjDesc.h"
#include "world/records/SceneDesc.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {
// Fills one placeholder. Player-supplied values go in with their markup escaped and are
// never looked up as text keys, so another player's name cannot inject markup or links.
std::string Fill(std::string text, const std::string& placeholder, const std::string& value) {
    const std::string token = "{" + placeholder + "}";
    // The search resumes behind the inserted value, so a value that contains the token itself is
    // not expanded again and the loop ends. With "{playername} and {playername}" and the value
    // "Bo", the first hit is at 0, the next search starts at 2, and the result is "Bo and Bo".
    // Text without the token comes back unchanged.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

// The two arguments differ in kind: the header is a text key looked up here, while the message is
// finished text with its placeholders already filled. The toast carries no farmer, so it suits
// players who need not be in the scene.
void Post(const std::string& headerKey, std::string message) {
    Game::EventBus().Post<TolvanEvent::SimpleAnnouncement>(
        SimpleAnnouncementData{Loca::GetExternal(headerKey), std::move(message)});
}
}  // namespace

// Tries the local player first and the friend list second. On false, `name` is left untouched and
// the callers post nothing.
bool AnnouncementSender::TryGetKnownPlayerName(int64_t playerId, std::string& name, const char* warning) {
    if (playerId == Game::Account().MyPlayerId) {
        // Without a local player object the name is empty, yet the lookup still counts as a
        // success.
        name = Game::Me() ? Game::Me()->PlayerName : std::string();
        return true;
    }
    if (const Friend* known = Game::Friendlist().GetFriendById(playerId)) {
        name = known->Data.name;
        return true;
    }
    // The caller's text ends in an opening quote that is closed here: for id 42 the line ends in
    // "playerId '42' was not found on friendlist".
    engine::Debug::LogWarning(std::string(warning) + std::to_string(playerId) + "' was not found on friendlist");
    return false;
}

// With no scene, or a scene without a description, the answer is false, so announcements show
// unless a scene explicitly hides them.
bool AnnouncementSender::HidesPlayerAnnouncements() {
    const SceneView* scene = Game::GameLevel().Get();
    const SceneDesc* desc = scene != nullptr ? scene->Desc() : nullptr;
    return desc != nullptr && desc->hidePlayerAnnouncements;
}

void AnnouncementSender::SendPlayerJoinedMessage(const FarmerView* farmerView) {
    // Checked before the pointer, so a scene that hides announcements logs no warning about a
    // vanished farmer either.
    if (HidesPlayerAnnouncements()) return;
    if (farmerView == nullptr) {
        engine::Debug::LogWarning(
            "SendPlayerJoinedMessage(): Can't show player joined announcement. Farmer already destroyed! "
            "farmerView == null: True");
        return;
    }
    SimpleAnnouncementData data(Loca::GetExternal("popup.announcement.playerjoined.header"),
                                Fill(Loca::GetExternal("popup.announcement.playerjoined.description"), "friendname",
                                     RichText::EscapeMarkup(farmerView->PlayerName)));
    // The handle is built from a non-const pointer, hence the cast; the farmer is not changed
    // here.
    data.FarmerView = engine::Handle<FarmerView>(const_cast<FarmerView*>(farmerView));
    Game::EventBus().Post<TolvanEvent::SimpleAnnouncement>(std::move(data));
}

void AnnouncementSender::SendPlayerLeftMessage(const FarmerView* farmerView) {
    if (HidesPlayerAnnouncements()) return;
    // A departure during the scene's load is no news: the player never saw the farmer.
    if (farmerView == nullptr || !Game::IsSceneSyncCompleted().IsTrue()) {
        // Two conditions share this warning and the printed value tells them apart: "True" means
        // the farmer is gone, "False" that it exists but the scene had not finished synchronising.
        engine::Debug::LogWarning(std::string("SendPlayerLeftMessage(): Can't show player joined announcement. Farmer "
                                              "already destroyed! farmerView == null: ") +
                                  (farmerView == nullptr ? "True" : "False"));
        return;
    }
    SimpleAnnouncementData data(Loca::GetExternal("popup.announcement.playerleft.header"),
                                Fill(Loca::GetExternal("popup.announcement.playerleft.description"), "friendname",
                                     RichText::EscapeMarkup(farmerView->PlayerName)));
    data.FarmerView = engine::Handle<FarmerView>(const_cast<FarmerView*>(farmerView));
    Game::EventBus().Post<TolvanEvent::SimpleAnnouncement>(std::move(data));
}

// Unlike arrivals and departures, this toast does not ask whether the scene hides player
// announcements. A missing farmer ends it silently, a farmer without a name ends it with an error.
void AnnouncementSender::SendBuildingCompleteMessage(const FarmerView* farmerView, const BuildingDesc& building) {
    if (farmerView == nullptr) return;
    if (farmerView->PlayerName.empty()) {
        engine::Debug::LogError("SendBuildingCompleteMessage() failed. farmerView name is null. Why??");
        return;
    }
    std::string message = Loca::GetExternal("popup.announcement.constructioncomplete.description");
    // Both building values are text keys and are looked up before filling. The player's name is
    // not filled in; the farmer travels with the event instead.
    message = Fill(Fill(std::move(message), "buildingname", Loca::GetExternal(building.locaName)),
                   "functionalitydescription", Loca::GetExternal(building.LocaDescription()));
    SimpleAnnouncementData data(Loca::GetExternal("popup.announcement.constructioncomplete.header"),
                                std::move(message));
    data.FarmerView = engine::Handle<FarmerView>(const_cast<FarmerView*>(farmerView));
    Game::EventBus().Post<TolvanEvent::SimpleAnnouncement>(std::move(data));
}

namespace {
// A toast about another player in the scene that only shows while no other toast does.
void PostAboutPlayerInScene(int64_t playerId, std::string header, const std::string& messageKey) {
    // An empty handle does not stop the toast: it is posted with a blank name and no farmer. The
    // name is filled into header and message alike, but the header arrives as looked-up text and
    // the message as a key.
    const engine::Handle<FarmerView> farmer = Game::GetPlayerById(playerId);
    const std::string name = farmer ? RichText::EscapeMarkup(farmer->PlayerName) : std::string();
    SimpleAnnouncementData data(Fill(std::move(header), "friendname", name),
                                Fill(Loca::GetExternal(messageKey), "friendname", name));
    data.FarmerView = farmer;
    data.onlyShowIfNoOtherAnnouncementShown = true;
    Game::EventBus().Post<TolvanEvent::SimpleAnnouncement>(std::move(data));
}
}  // namespace

void AnnouncementSender::SendCoopInteractionRequestedMessage(int64_t playerId) {
    PostAboutPlayerInScene(playerId, Loca::GetExternal("popup.announcement.coopinteractionrequest.header"),
                           "popup.announcement.coopinteractiponrequest.description");
}

void AnnouncementSender::SendQuestObjectiveAssistedMessage(int64_t playerId) {
    PostAboutPlayerInScene(playerId, Loca::GetExternal("popup.announcement.questobjectiveassisted.header"),
                           "popup.announcement.questobjectiveassisted.description");
}

// The name comes straight from the caller, so no friend list or scene lookup can hold this toast
// back.
void AnnouncementSender::SendSharedLootMessage(const std::string& playerName, int32_t descId) {
    std::string objectName;
    // Without a front end, or a design entry for the id, the object's name stays empty and the
    // toast still goes out.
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
    constexpr const char* Unknown = "Cannot display 'Gift received' notification, as friend with playerId '";
    if (!TryGetKnownPlayerName(playerId, name, Unknown)) return;
    Post("popup.announcement.giftreceived.header",
         Fill(Loca::GetExternal("popup.announcement.giftreceived.description"), "playername",
              RichText::EscapeMarkup(name)));
}

// Returns a reference to one shared callback, so installing it means assigning to the result. It
// starts out empty.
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
    // Takes whatever callback is installed at this moment; a toast built before the installation
    // carries an empty one.
    data.OnTapNotification = OpenAchievementsWindow();
    Game::EventBus().Post<TolvanEvent::OnAchievementAnnouncement>(std::move(data));
}

void AnnouncementSender::SendCannotJoinFarmMessage(int64_t playerId) {
    std::string name;
    constexpr const char* Unknown = "Cannot display 'Cannot join farm' notification, as friend with playerId '";
    // The lookup serves only as a gate here: an unknown player ends the call, but a name that is
    // found is not put into the text.
    if (!TryGetKnownPlayerName(playerId, name, Unknown)) return;
    Post("popup.announcement.cannotjoin.header", Loca::GetExternal("popup.announcement.cannotjoin.description"));
}

void AnnouncementSender::SendWaitingCoopInteractionMessage(const FarmerView* farmer, bool isCoop) {
    if (HidesPlayerAnnouncements()) return;
    // The farmer is needed only for this check; neither its name nor its handle goes into the
    // toast.
    if (farmer == nullptr) {
        engine::Debug::LogWarning("SendWaitingCoopInteractionMessage(): Farmer already destroyed! farmerView == null: True");
        return;
    }
    SimpleAnnouncementData data(Loca::GetExternal("popup.notification.coop_interaction.header"),
                                Loca::GetExternal("popup.notification.coop_interaction_wait.text"));
    data.isCoopAnnouncement = isCoop;
    Game::EventBus().Post<TolvanEvent::OnPlayerJoinedCoopInteraction>(std::move(data));
}

void AnnouncementSender::SendPlayerJoinedCoopInteractionMessage(const FarmerView* farmer,
                                                                const std::string& coopHelpMessage,
                                                                const ObjDesc& desc, bool isCoop) {
    if (HidesPlayerAnnouncements()) return;
    if (farmer == nullptr) {
        engine::Debug::LogWarning(
            "SendPlayerJoinedCoopInteractionMessage(): Farmer already destroyed! farmerView == null: True");
        return;
    }
    // Despite its name, the parameter is a text key. The text behind it may use {playername} and
    // {objectname}; the object's name is itself looked up from a key.
    std::string message = Loca::GetExternal(coopHelpMessage);
    message = Fill(Fill(std::move(message), "playername", RichText::EscapeMarkup(farmer->PlayerName)), "objectname",
                   Loca::GetExternal(desc.locaName));
    SimpleAnnouncementData data(Loca::GetExternal("popup.notification.coop_interaction.header"), std::move(message));
    data.isCoopAnnouncement = isCoop;
    // Goes out under the same event and header as the waiting message, so a listener can tell the
    // two apart only by the message text.
    Game::EventBus().Post<TolvanEvent::OnPlayerJoinedCoopInteraction>(std::move(data));
}

}  // namespace tolvan
