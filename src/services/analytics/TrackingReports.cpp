// The report operations of the analytics facade: one event each, sent with the standard
// fields unless said otherwise.

#include <cmath>
#include <utility>
#include <vector>

#include "avatars/records/CharacterPartSelection.h"
#include "avatars/records/CustomizationDesc.h"
#include "buildings/records/UiBuildingDesc.h"
#include "core/Game.h"
#include "economy/records/LimitedShopDesc.h"
#include "economy/records/SlotShopDesc.h"
#include "core/GameSettings.h"
#include "core/GraphicsQualities.h"
#include "core/loca/Loca.h"
#include "minigames/Minigame.h"
#include "net/config/GameVersion.h"
#include "npc/records/CompanionDesc.h"
#include "orders/records/CargoboardDesc.h"
#include "orders/records/OrderboardDesc.h"
#include "net/time/ServerTime.h"
#include "platform/AnalyticsSdk.h"
#include "quests/records/QuestDesc.h"
#include "services/analytics/Tracking.h"
#include "social/NewPlayerMetAnnouncementData.h"
#include "tutorial/TutorialHacks.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// Holding the record by shared_ptr keeps its name readable until the scene's uses are reported,
// however long that takes. An entry is added with a count of 1, so a listed emote has been used at
// least once.
struct EmoteUse {
    std::shared_ptr<ObjDesc> desc;
    int32_t count = 0;
};

// Uses of each emote in the current scene, in order of first use.
std::vector<EmoteUse> emoticonUsages;
// Seconds value of the last asset-bundle progress report.
int lastAssetBundleDownloadProgress = 0;

// Gives nullptr while there is no front end, so reports made early or late in the run still work.
// Callers test the result and then leave out the parameter, send an empty name or drop the report.
std::shared_ptr<ObjDesc> FindDesc(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById(descId) : nullptr;
}

// Finds the name by scanning the enum's member table for the current setting. A value without an
// entry in the table gives an empty string, which is then sent as the quality.
std::string GraphicsQualityName() {
    const GraphicsQualities quality = Game::Settings().GraphicsQuality.CurrentSetting();
    for (const auto& [name, value] : EnumMembers<GraphicsQualities>::Members) {
        if (value == quality) return std::string(name);
    }
    return {};
}

// Shared shape of the "loading" reports, which differ only in stepName. The two numbers mean what
// the step says: for "connecting", for example, failureCount carries the reconnect tries.
AnalyticsEvent LoadingEvent(const char* stepName, int32_t loadingTime, int32_t failureCount) {
    AnalyticsEvent analyticsEvent("loading");
    analyticsEvent.AddParam("stepName", stepName)
        .AddParam("loadingTime", loadingTime)
        .AddParam("failureCount", failureCount);
    return analyticsEvent;
}

// Server time of 27 March 2019 00:00 UTC and of 8 April 2019 00:00 UTC.
constexpr int64_t ProgressReportsFrom = 1553644800000;
// Both bounds are in milliseconds and inclusive, and they span 12 days. They limit only the
// download progress reports, not the other loading steps.
constexpr int64_t ProgressReportsUntil = 1554681600000;

}  // namespace

void Tracking::TrackClientInitialize() {
    AnalyticsEvent analyticsEvent("clientInitialize");
    analyticsEvent.AddParam("networkReachability", platform::AnalyticsSdk::Current().DeviceInfo().NetworkReachability);
    TrackEvent(std::move(analyticsEvent));
}

// Takes one copy of the device data and builds the whole event from it. The manufacturer is the
// only optional field: when the platform gives none, the parameter is left out instead of being
// sent empty.
void Tracking::TrackClientDevice() {
    const platform::AnalyticsSdk& sdk = platform::AnalyticsSdk::Current();
    const platform::AnalyticsDeviceInfo device = sdk.DeviceInfo();
    AnalyticsEvent analyticsEvent("clientDevice");
    analyticsEvent.AddParam("deviceName", device.DeviceName)
        .AddParam("deviceType", device.DeviceType)
        .AddParam("hardwareVersion", device.HardwareVersion)
        .AddParam("operatingSystem", device.OperatingSystem)
        .AddParam("operatingSystemVersion", device.OperatingSystemVersion)
        .AddParam("timezoneOffset", device.TimezoneOffset)
        .AddParam("userLanguage", sdk.LanguageCode())
        .AddParam("supportsGpuInstancing", device.SupportsGpuInstancing)
        .AddParam("supportsComputeShaders", device.SupportsComputeShaders)
        .AddParam("supportsGeometryShaders", device.SupportsGeometryShaders);
    if (device.Manufacturer) analyticsEvent.AddParam("manufacturer", *device.Manufacturer);
    // Goes out without the standard fields, so the event carries device data only and no player
    // state.
    TrackEventNoStandardFields(analyticsEvent);
}

void Tracking::TrackAssetBundleMetrics(int assetBundleDownloadDuration, int failureCount) {
    TrackEvent(LoadingEvent("assetBundleDownloadDuration", assetBundleDownloadDuration, failureCount));
}

void Tracking::TrackSceneLoadDuration(float seconds) {
    // Halves go to the even neighbour (2.5 s reports 2, 3.5 s reports 4).
    const auto rounded = static_cast<int32_t>(std::nearbyint(seconds));
    // A scene load has no failures to count, so the shared failureCount parameter is a constant 0.
    TrackEvent(LoadingEvent("sceneLoadingTime", rounded, 0));
}

// Thins out a caller that may call often: a report is due once trackingInterval seconds have
// passed since the last one. With an interval of 30, a call at 29 s returns, one at 31 s goes on,
// and the next is due at 61 s, not 60 s.
void Tracking::TrackLoadingProgressMetrics(int trackingInterval, int secondsPassedSinceDownloadStart,
                                           int failureCount) {
    int& last = lastAssetBundleDownloadProgress;
    if (secondsPassedSinceDownloadStart < last + trackingInterval) return;
    // The mark moves before the date window is checked, so a step outside the window uses up its
    // interval although nothing is sent. ResetReportState sets the mark back to 0.
    last = secondsPassedSinceDownloadStart;
    const int64_t now = ServerTime::GetCurrentServerTime();
    if (now < ProgressReportsFrom || now > ProgressReportsUntil) return;
    TrackEvent(LoadingEvent("assetBundleDownloadProgress", secondsPassedSinceDownloadStart, failureCount));
}

void Tracking::TrackConnectingMetrics(int secondsPassedSinceDownloadStart, int reconnectTries) {
    TrackEvent(LoadingEvent("connecting", secondsPassedSinceDownloadStart, reconnectTries));
}

void Tracking::TrackOptionChange(const std::string& optionName, bool newState) {
    AnalyticsEvent analyticsEvent("options");
    // The new state is sent as the text "True" or "False", not as a boolean parameter; changing
    // the type or the capitals would change what the back end receives.
    analyticsEvent.AddParam("option", optionName).AddParam("action", newState ? "True" : "False");
    TrackEvent(std::move(analyticsEvent));
}

void Tracking::TrackCharacterSelected(const std::string& gender, float secondsSpent) {
    AnalyticsEvent analyticsEvent("playerCharacterSelected");
    // The cast drops the fraction, so 12.9 s reports 12. This differs from TrackSceneLoadDuration,
    // which rounds.
    analyticsEvent.AddParam("charGender", gender).AddParam("charTimeSpent", static_cast<int32_t>(secondsSpent));
    TrackEvent(std::move(analyticsEvent));
}

namespace {

struct CharacterStyles {
    std::string hair, eyes, mouth;
};

// Turns the selected part ids into the names to report. Each style starts out empty and stays so
// if there is no front end or no part of that kind.
CharacterStyles StylesOf(const CharacterPartSelection& customization) {
    CharacterStyles styles;
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return styles;
    for (const int32_t partId : customization.partIds) {
        const auto part = frontEnd->DesignDB().GetById<CustomizationDesc>(partId);
        // An id that yields no CustomizationDesc is skipped, and the remaining parts still count.
        if (part == nullptr) continue;
        const std::string& key = part->categoryKey;
        // Some kinds share a field: "eye" and "eyes" both fill the eyes, and a beard is reported
        // as the mouth. With a mouth part followed by a beard, the beard's name is sent. Parts of
        // other categories are ignored.
        if (key == "hair") styles.hair = part->name;
        else if (key == "eye" || key == "eyes") styles.eyes = part->name;
        else if (key == "mouth" || key == "beard") styles.mouth = part->name;
    }
    return styles;
}

}  // namespace

void Tracking::TrackCharacterModified(const CompanionDesc* companion, const CharacterPartSelection& customization,
                                      float secondsSpent) {
    // Only the styles need a lookup by part id; the skin and hair colours are passed on from the
    // selection as they are.
    const CharacterStyles styles = StylesOf(customization);
    AnalyticsEvent analyticsEvent("playerCharacterModified");
    analyticsEvent.AddParam("charSkinColor", customization.skinColor)
        .AddParam("charHairStyle", styles.hair)
        .AddParam("charHairColor", customization.hairColor)
        .AddParam("charEyeStyle", styles.eyes)
        .AddParam("charMouthStyle", styles.mouth)
        .AddParam("companionStyle", companion != nullptr ? companion->name : std::string())
        .AddParam("charTimeSpent", static_cast<int32_t>(secondsSpent));
    TrackEvent(std::move(analyticsEvent));
}

void Tracking::TrackFunnel(const std::string& tutorialDataName, const std::string& stepType,
                           const std::optional<std::string>& stepData) {
    AnalyticsEvent analyticsEvent("funnel");
    analyticsEvent.AddParam("stepName", tutorialDataName).AddParam("stepType", stepType);
    // Leaving the parameter out keeps "no data" distinct from data that is an empty string.
    if (stepData) analyticsEvent.AddParam("stepData", *stepData);
    TrackEvent(std::move(analyticsEvent));
}

void Tracking::TrackPerformanceMetrics(const std::string& /*currentSceneName*/, int avgFPS, int minFPS, int maxFPS,
                                       bool isReliable) {
    AnalyticsEvent analyticsEvent("performanceMetrics");
    // The map name is read from Game when the report is made and does not come from the caller.
    // The braces around the frame rates allow no narrowing, so a platform with a wider int would
    // fail to compile here instead of cutting values.
    analyticsEvent.AddParam("mapName", Game::CurrentSceneName())
        .AddParam("avgFps", int32_t{avgFPS})
        .AddParam("minFps", int32_t{minFPS})
        .AddParam("maxFps", int32_t{maxFPS})
        .AddParam("isReliable", isReliable)
        .AddParam("quality", GraphicsQualityName())
        .AddParam("latency", static_cast<int32_t>(ServerTime::GetAvgLatency()));
    TrackEvent(std::move(analyticsEvent));
}

// The oldScene parameters come from the level and minigame that Game holds at the moment of the
// call. They describe the scene being left only if this runs before the travel replaces them.
void Tracking::TrackTravelLocation(const std::string& sceneGroupName, const std::string& travelMethod,
                                   std::optional<int64_t> friendPlayerID) {
    AnalyticsEvent analyticsEvent("travelLocation");
    analyticsEvent.AddParam("mapName", sceneGroupName).AddParam("triggerMethod", travelMethod);
    // The 64-bit id is sent as text, as the other player ids in these reports are.
    if (friendPlayerID) analyticsEvent.AddParam("friendPlayerID", std::to_string(*friendPlayerID));
    if (SceneView* level = Game::GameLevel().Get()) {
        // Server times are in milliseconds, and the integer division drops the rest: a level
        // created 125,900 ms ago reports 125 s. Without a current level the parameter is left out.
        const int64_t lifetime = (ServerTime::GetCurrentServerTime() - level->CreationServerTime) / 1000;
        analyticsEvent.AddParam("oldSceneLifetime", static_cast<int32_t>(lifetime));
    }
    const Minigame& minigame = Game::Minigame();
    // A minigame is named only when it has both a current quest and a positive record id; an id
    // without a record adds nothing.
    if (minigame.CurrentQuest && minigame.MinigameDescId > 0) {
        if (auto desc = FindDesc(minigame.MinigameDescId)) analyticsEvent.AddParam("oldSceneMinigame", desc->name);
    }
    TrackEvent(std::move(analyticsEvent));
}

void Tracking::TrackReferralCodeSent() {
    AnalyticsEvent analyticsEvent("inviteSent");
    // The recipients parameter is present but is an empty list, so the event tells that a code was
    // sent and not to whom.
    analyticsEvent.AddParam("inviteType", "REFERRAL").AddParam("recipients", std::vector<std::string>{});
    TrackEvent(std::move(analyticsEvent));
}

void Tracking::OnNewPlayerMet(const NewPlayerMetAnnouncementData& met) {
    AnalyticsEvent analyticsEvent("newPlayerMet");
    analyticsEvent.AddParam("context", std::to_string(met.OtherPlayerId));
    TrackEvent(std::move(analyticsEvent));
}

void Tracking::TrackABTestGroupMembership(const std::string& abTestName, const std::string& abGroupName) {
    AnalyticsEvent analyticsEvent("testIdentify");
    analyticsEvent.AddParam("testName", abTestName).AddParam("testGroup", abGroupName);
    TrackEvent(std::move(analyticsEvent));
}

// A key absent from the data is reported as "missing", while a key that is there with an empty
// value stays empty. The media source is looked up once because it fills two parameters.
void Tracking::TrackAppDeepLink(const std::map<std::string, std::string>& attributionData) {
    auto valueOf = [&attributionData](const char* key) {
        auto found = attributionData.find(key);
        return found != attributionData.end() ? found->second : std::string("missing");
    };
    const std::string mediaSource = valueOf("media_source");
    AnalyticsEvent analyticsEvent("vantrelAttribution");
    analyticsEvent.AddParam("afAttrCampaign", valueOf("campaign"))
        .AddParam("afAttrMediaSource", mediaSource)
        .AddParam("acquisitionChannel", mediaSource)
        .AddParam("afAttrStatus", "NON-ORGANIC");
    TrackEventNoStandardFields(analyticsEvent);
}

// Only counts the use and sends nothing. HandleSceneRemoved later turns each entry into a single
// event. An id without a record is dropped.
void Tracking::TrackEmoticonUsage(int32_t emoteDescId) {
    std::shared_ptr<ObjDesc> desc = FindDesc(emoteDescId);
    if (desc == nullptr) return;
    auto& usages = emoticonUsages;
    for (EmoteUse& use : usages) {
        // Compares the record pointers, not ids or names, so uses add up as long as the design
        // database hands out the same object for an id.
        if (use.desc == desc) {
            ++use.count;
            return;
        }
    }
    usages.push_back({std::move(desc), 1});
}

// Discards emote uses that were not yet reported, so they are lost rather than sent.
void Tracking::ResetReportState() {
    emoticonUsages.clear();
    lastAssetBundleDownloadProgress = 0;
}

// Sends the emote uses gathered in the scene, one event per emote: five uses of one emote become
// one event with a usage count of 5.
void Tracking::HandleSceneRemoved(const engine::Handle<SceneView>* removed) {
    std::string location = SceneName();
    if (removed != nullptr) {
        SceneView* view = removed->Get();
        // With a handle, the location is the removed scene's group name. If the view is already
        // gone or has no group record, the location is empty and does not fall back to the current
        // scene.
        location = view != nullptr && view->SceneGroupDesc_ != nullptr ? view->SceneGroupDesc_->name : std::string();
    }
    // The list is taken over and emptied before the first event is sent, so the same uses cannot
    // be reported twice. The explicit clear leaves the shared list empty without relying on its
    // state after the move.
    std::vector<EmoteUse> usages = std::move(emoticonUsages);
    emoticonUsages.clear();
    for (const EmoteUse& use : usages) {
        TrackUiInteraction("btnClicked", use.desc->name, "emoticon", std::nullopt, std::nullopt, use.count, location);
    }
}

// All "uiInteraction" reports pass through here. An index or context that is not given leaves its
// parameter out. A given location is used even when empty; only a location left out is replaced by
// the current scene's name.
void Tracking::TrackUiInteraction(const std::string& action, const std::string& uiName, const std::string& uiType,
                                  std::optional<int32_t> uiIndex, std::optional<std::string> context,
                                  int32_t usageCount, std::optional<std::string> location) {
    AnalyticsEvent analyticsEvent("uiInteraction");
    analyticsEvent.AddParam("UIAction", action)
        .AddParam("UILocation", location ? *location : SceneName())
        .AddParam("UIName", uiName)
        .AddParam("UIType", uiType);
    if (uiIndex) analyticsEvent.AddParam("uiIndex", *uiIndex);
    if (context) analyticsEvent.AddParam("context", *context);
    analyticsEvent.AddParam("uiusagecount", usageCount);
    TrackEvent(std::move(analyticsEvent));
}

void Tracking::TrackFTUEInteraction(const std::string& name, const std::string& action,
                                    bool ignoreHasTutorialCompleted) {
    // These reports stop once the tutorial is completed, unless the caller asks for them to be
    // sent regardless.
    if (TutorialHacks::HasTutorialCompleted() && !ignoreHasTutorialCompleted) return;
    TrackUiInteraction(action, name, "ftue");
}

// The action tells whether the player opened the offer or it appeared by itself. The context is
// present either way and is empty when the offer has no record.
void Tracking::TrackPrivateOfferShown(int32_t offerDescId, bool isShownViaButton) {
    auto desc = FindDesc(offerDescId);
    TrackUiInteraction(isShownViaButton ? "btnClicked" : "autoShown", "privateOffer", "offer", std::nullopt,
                       desc != nullptr ? desc->name : std::string());
}

void Tracking::TrackShopUiOpened(const std::string& shopName, const std::string& action) {
    TrackUiInteraction(action, shopName, "shop");
}

void Tracking::TrackOrderboardUiOpened(const std::string& orderboardName, const std::string& action) {
    TrackUiInteraction(action, orderboardName, "orderboard");
}

// Reported with the orderboards' type, as the analytics dashboards expect.
void Tracking::TrackProductionUiOpened(const std::string& buildingName) {
    TrackUiInteraction("buildingClicked", buildingName, "orderboard");
}

void Tracking::TrackCargoboardOpened() { TrackUiInteraction("buildingClicked", "Cargoboard", "uiBuilding"); }

void Tracking::TrackCraftingUiOpened(const std::string& buildingName) {
    TrackUiInteraction("buildingClicked", buildingName, "crafting");
}

void Tracking::TrackCustomizeUIOpened(const std::string& uiSceneName) {
    TrackUiInteraction("buildingClicked", uiSceneName, "customize");
}

void Tracking::TrackBlacksmithUiOpened(const std::string& buildingName) {
    TrackUiInteraction("buildingClicked", buildingName, "toolupgrade");
}

void Tracking::TrackQuestLogOpened() { TrackUiInteraction("btnClicked", "questLogButton", "quest"); }

void Tracking::TrackQuestDetailsOpened(const QuestDesc& questDesc, int32_t questIndex) {
    // The quest's index goes into uiIndex and its name into the context; the help button below
    // uses the same layout with the subtask's index.
    TrackUiInteraction("btnClicked", "questDetailsButton", "quest", questIndex, questDesc.name);
}

void Tracking::TrackQuestSubTaskHelpButton(const QuestDesc& questDesc, int32_t subTaskIndex) {
    TrackUiInteraction("btnClicked", "questHelpButton", "quest", subTaskIndex, questDesc.name);
}

void Tracking::TrackNewsOpened(int32_t newsId) { TrackUiInteraction("btnClicked", "NewsPopup", "window", newsId); }

void Tracking::TrackPlayerCommunication(int64_t playerId, bool isPlayerClicked) {
    TrackUiInteraction(isPlayerClicked ? "playerClicked" : "btnClicked", "communication", "communication", std::nullopt,
                       std::to_string(playerId));
}

// Picks the report by what the building opens: first a fixed building id, then its full-screen
// scene, then the type of its UI record.
void Tracking::OnBuildingUiOpened(int32_t uiBuildingDescId) {
    constexpr int32_t ToolUpgradeBuildingDescId = 230092;
    // The cast gives nullptr both for an id without a record and for a record that is not a UI
    // building; either ends the call.
    const auto desc = std::dynamic_pointer_cast<UiBuildingDesc>(FindDesc(uiBuildingDescId));
    if (desc == nullptr) return;
    // There is no return here, so this building also runs through the checks below and may cause a
    // second report.
    if (desc->id == ToolUpgradeBuildingDescId) TrackBlacksmithUiOpened(desc->name);
    // A building with a full-screen scene is settled here. Only the two customize scenes are
    // reported, any other stays silent, and the UI record is not looked at.
    if (desc->HasFullscreenUiSceneToShow()) {
        const std::string& scene = desc->FullscreenUiSceneToShow;
        if (scene == "CharacterUI" || scene == "AnimalUI") TrackCustomizeUIOpened(scene);
        return;
    }
    // Without a full-screen scene, the dynamic type of the record behind UiDescId decides. A type
    // not tested below is not reported.
    const std::shared_ptr<ObjDesc> ui = FindDesc(desc->UiDescId);
    if (ui == nullptr) return;
    if (dynamic_cast<const LimitedShopDesc*>(ui.get()) != nullptr || dynamic_cast<const SlotShopDesc*>(ui.get()) != nullptr)
        TrackShopUiOpened(ui->name, "buildingClicked");
    if (dynamic_cast<const OrderboardDesc*>(ui.get()) != nullptr) TrackOrderboardUiOpened(ui->name, "buildingClicked");
    if (dynamic_cast<const CargoboardDesc*>(ui.get()) != nullptr) TrackCargoboardOpened();
}

void Tracking::OnMenuButtonPressed(const std::string& menu) {
    // Maps the pressed button to the name and type to report, so two buttons can share a name:
    // "BuildingMenuAZ" is reported as "BuildingMenu". The table is built once, on the first call.
    // Buttons not listed are ignored.
    static const std::map<std::string, std::pair<const char*, const char*>> menus{
        {"VillageScore", {"VillageScore", "window"}},       {"BuildingMenu", {"BuildingMenu", "window"}},
        {"BuildingMenuAZ", {"BuildingMenu", "window"}},     {"NewsPopup", {"NewsPopup", "window"}},
        {"CargoboardButton", {"CargoboardUi", "window"}},   {"FriendList", {"FriendList", "window"}},
        {"FriendListReferral", {"referralUi", "referral"}}, {"LevelUpCloseBtn", {"LevelUpCloseBtn", "levelUp"}},
    };
    auto found = menus.find(menu);
    if (found == menus.end()) return;
    TrackUiInteraction("btnClicked", found->second.first, found->second.second);
}

}  // namespace tolvan
