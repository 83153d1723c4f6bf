#pragma once

// Sends the A/B tests' decision-point requests through the analytics SDK and turns the
// answers into EngageResponseData; at every login it has ABTestFlags ask "AfterLogin".

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "services/analytics/EngageQuery.h"

namespace tolvan {

class ABTestManager {
public:
    // Subscribes to `TrackingInitialized`, which analytics posts at every login.
    ABTestManager();
    ~ABTestManager();
    ABTestManager(const ABTestManager&) = delete;
    ABTestManager& operator=(const ABTestManager&) = delete;

    // The query's callback runs once: with the answer, or with no data when analytics is
    // off, the decision point is already awaited, the request failed or the SDK erred.
    void RequestDecisionPointData(EngageQuery query);
    void HandleEngagementRequestCompleted(const std::string& decisionPoint, const std::string& json);
    void HandleEngagementError(const std::string& decisionPoint, const std::string& message);
    // Game parameters that arrive outside a request: logged, nothing changes.
    void HandleGameParameter(const nlohmann::json& parameters);

    // The child that is itself an object, else null.
    static const nlohmann::json* GetChildNode(const nlohmann::json* map, const std::string& name);
    // The child that is a text, else none.
    static std::optional<std::string> GetStringValue(const nlohmann::json* map, const std::string& key);

    bool IsAwaiting(const std::string& decisionPoint) const { return queryResponseMap.contains(decisionPoint); }

private:
    void OnTrackingInitialized();
    static void FinishEngagement(const EngageQuery& query, const nlohmann::json* eventParams,
                                 const nlohmann::json* parameters);
    // Takes the awaited query out of the map and completes it.
    void Complete(const std::string& decisionPoint, const nlohmann::json* eventParams,
                  const nlohmann::json* parameters);

    std::map<std::string, EngageQuery> queryResponseMap;
};

}  // namespace tolvan
