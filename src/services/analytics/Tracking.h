#pragma once

// The one entry point through which the client reports analytics events. Every report
// builds an AnalyticsEvent, adds the standard fields that describe the player's state
// (zeros for the balances until the first scene sync) and hands it to the back end.
// Nothing is sent unless a back end is set, enabled and initialized. Error and exception
// log entries become events through two throttles.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Log.h"
#include "engine/scene/Handle.h"
#include "services/analytics/ITracker.h"
#include "services/analytics/TrackingThrottle.h"

namespace tolvan {

class CharacterPartSelection;
class CompanionDesc;
class QuestDesc;
class SceneView;
struct NewPlayerMetAnnouncementData;

class Tracking {
public:
    Tracking() = delete;

    // Stores the back end and listens to the game's events (the back-end component calls
    // it when created). Forgets the exception throttle, keeps the logging throttle.
    static void Initialize(std::shared_ptr<ITracker> tracker);
    static ITracker* Tracker();
    // Forgets the back end when it is this one (a back end that goes away).
    static void DetachTracker(const ITracker* tracker);

    static void SetCountry(const std::string& country);
    // None until the first login answer.
    static const std::optional<std::string>& GeoCountry();
    static std::string GetPlatform();

    static bool IsTrackingAllowed();
    static void TrackEvent(AnalyticsEvent analyticsEvent);
    static void TrackEventNoStandardFields(const AnalyticsEvent& analyticsEvent);

    // An error or assertion log entry becomes a "logs" event; from the 11th request of
    // the run on nothing more is sent, so a log storm cannot flood analytics.
    static void TrackLogging(const std::string& logString, engine::LogType type);
    // An exception log entry becomes an "exceptions" event, throttled by its message.
    static void TrackException(const std::string& logString, const std::string& stackTrace);
    static std::string CleanStackTrace(std::string stackTrace);
    static TrackingThrottle& ExceptionThrottler();
    static TrackingThrottle& LoggingThrottler();

    // "loading" events.
    static void TrackAssetBundleMetrics(int assetBundleDownloadDuration, int failureCount);
    static void TrackSceneLoadDuration(float seconds);
    static void TrackLoadingProgressMetrics(int trackingInterval, int secondsPassedSinceDownloadStart,
                                            int failureCount);
    static void TrackConnectingMetrics(int secondsPassedSinceDownloadStart, int reconnectTries);

    static void TrackOptionChange(const std::string& optionName, bool newState);
    static void TrackCharacterSelected(const std::string& gender, float secondsSpent);
    // The hair, eyes and mouth are found among the parts by their customization category
    // (the last of a kind wins); a kind the look lacks, or no companion, reports "".
    static void TrackCharacterModified(const CompanionDesc* companion, const CharacterPartSelection& customization,
                                       float secondsSpent);
    // `stepData` is left out when none.
    static void TrackFunnel(const std::string& tutorialDataName, const std::string& stepType,
                            const std::optional<std::string>& stepData = std::nullopt);
    static void TrackPerformanceMetrics(const std::string& currentSceneName, int avgFPS, int minFPS, int maxFPS,
                                        bool isReliable);
    static void TrackTravelLocation(const std::string& sceneGroupName, const std::string& travelMethod,
                                    std::optional<int64_t> friendPlayerID = std::nullopt);
    static void TrackReferralCodeSent();
    static void TrackABTestGroupMembership(const std::string& abTestName, const std::string& abGroupName);
    // The attribution data of a handled deep link ("campaign", "media_source").
    static void TrackAppDeepLink(const std::map<std::string, std::string>& attributionData);
    static void TrackEmoticonUsage(int32_t emoteDescId);
    // Does nothing: the app opened from a notification is not reported.
    static void TrackNotificationClick() {}

    // The "uiInteraction" family.
    static void TrackFTUEInteraction(const std::string& name, const std::string& action,
                                     bool ignoreHasTutorialCompleted = false);
    static void TrackPrivateOfferShown(int32_t offerDescId, bool isShownViaButton);
    static void TrackShopUiOpened(const std::string& shopName, const std::string& action);
    static void TrackOrderboardUiOpened(const std::string& orderboardName, const std::string& action);
    static void TrackProductionUiOpened(const std::string& buildingName);
    static void TrackCargoboardOpened();
    static void TrackCraftingUiOpened(const std::string& buildingName);
    static void TrackCustomizeUIOpened(const std::string& uiSceneName);
    static void TrackBlacksmithUiOpened(const std::string& buildingName);
    // Nothing in the client opens quest details; the quest rows' quick help reports its button.
    static void TrackQuestLogOpened();
    static void TrackQuestDetailsOpened(const QuestDesc& questDesc, int32_t questIndex);
    static void TrackQuestSubTaskHelpButton(const QuestDesc& questDesc, int32_t subTaskIndex);
    static void TrackNewsOpened(int32_t newsId);
    static void TrackPlayerCommunication(int64_t playerId, bool isPlayerClicked);

    // The name of the current scene view's record; empty without one.
    static std::string SceneName();

    // Back to the state at start-up (tests).
    static void Reset();

private:
    static void OnLoggedIn();
    static void HandleSceneSynced();
    // nullptr: an untyped post without the scene; the current scene's name is reported.
    static void HandleSceneRemoved(const engine::Handle<SceneView>* removed);
    static void OnGameStarted();
    static void OnMenuButtonPressed(const std::string& menu);
    // A UI building opened: the blacksmith, customize, shop, orderboard or cargo board report.
    static void OnBuildingUiOpened(int32_t uiBuildingDescId);
    static void OnNewPlayerMet(const NewPlayerMetAnnouncementData& met);
    static void ResetReportState();
    static void TrackClientInitialize();
    static void TrackClientDevice();
    static void AddStandardFields(AnalyticsEvent& analyticsEvent);
    static void Subscribe(bool subscribe);
    static void TrackUiInteraction(const std::string& action, const std::string& uiName, const std::string& uiType,
                                   std::optional<int32_t> uiIndex = std::nullopt,
                                   std::optional<std::string> context = std::nullopt, int32_t usageCount = 1,
                                   std::optional<std::string> location = std::nullopt);
};

}  // namespace tolvan
