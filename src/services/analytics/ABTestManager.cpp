/*
 * Keeps one pending query per decision point and turns the answer's JSON into the response its
 * callback receives. A request goes out through the SDK, returns to
 * HandleEngagementRequestCompleted and ends in Complete, which takes the query out of the map and
 * hands it to FinishEngagement. A request refused up front goes straight to FinishEngagement
 * without data, so a callback can run before RequestDecisionPointData returns. An error reported
 * by the SDK is only logged and leaves its query in the map.
 */
#include "services/analytics/ABTestManager.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "platform/AnalyticsSdk.h"
#include "services/analytics/ABTestFlags.h"
#include "services/analytics/Tracking.h"

namespace tolvan {

ABTestManager::ABTestManager() {
    Game::EventBus().Listen<TolvanEvent::TrackingInitialized>(this, &ABTestManager::OnTrackingInitialized);
}

ABTestManager::~ABTestManager() = default;

void ABTestManager::OnTrackingInitialized() { ABTestFlags::Initialize(); }

const nlohmann::json* ABTestManager::GetChildNode(const nlohmann::json* map, const std::string& name) {
    if (map == nullptr || !map->is_object()) return nullptr;
    auto found = map->find(name);
    // The returned pointer refers into the caller's JSON and is valid only as long as that
    // document lives.
    return found != map->end() && found->is_object() ? &*found : nullptr;
}

std::optional<std::string> ABTestManager::GetStringValue(const nlohmann::json* map, const std::string& key) {
    if (map == nullptr || !map->is_object()) return std::nullopt;
    auto found = map->find(key);
    if (found == map->end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Answers every requested name in the order of the query and ignores extra ones. For the names a
// and b and the parameters {"b": true, "c": 1}, the response holds a without data and b with true;
// c does not appear.
void ABTestManager::FinishEngagement(const EngageQuery& query, const nlohmann::json* eventParams,
                                     const nlohmann::json* parameters) {
    EngageResponseData response;
    for (const std::string& name : query.ResultParameterNames) {
        ParameterResponseData parameter{name, false, nullptr};
        if (parameters != nullptr && parameters->is_object() && parameters->contains(name)) {
            parameter.HasData = true;
            parameter.Data = parameters->at(name);
        }
        response.ParameterResponses.push_back(std::move(parameter));
    }
    // With no event parameters both names stay unset.
    response.EngagementName = GetStringValue(eventParams, "responseEngagementName");
    response.VariantName = GetStringValue(eventParams, "responseVariantName");
    if (query.OnCompleteCallback) query.OnCompleteCallback(response);
}

void ABTestManager::Complete(const std::string& decisionPoint, const nlohmann::json* eventParams,
                             const nlohmann::json* parameters) {
    auto found = queryResponseMap.find(decisionPoint);
    // Nothing is pending when a request failed before its query was stored, or when the query was
    // already completed.
    if (found == queryResponseMap.end()) return;
    // Taken out before the callback runs, so the callback may request the same decision point
    // again without being refused as a duplicate. The move also has to come before the erase,
    // which destroys the map entry.
    EngageQuery query = std::move(found->second);
    queryResponseMap.erase(found);
    FinishEngagement(query, eventParams, parameters);
}

void ABTestManager::RequestDecisionPointData(EngageQuery query) {
    ITracker* tracker = Tracking::Tracker();
    if (tracker == nullptr || !tracker->IsEnabled()) {
        engine::Debug::Log("ABTestManager: ignoring the decision point request " + query.ToString() +
                           ": the analytics back end is not enabled");
        FinishEngagement(query, nullptr, nullptr);
        return;
    }
    // Both copies are made before the query is moved into the map; the SDK callbacks and the catch
    // block still need them.
    const std::string decisionPoint = query.DecisionPointName;
    const std::string text = query.ToString();
    try {
        // The newcomer finishes without data and the earlier query stays pending, because the map
        // has room for one query per decision point.
        if (IsAwaiting(decisionPoint)) {
            engine::Debug::LogError("Already awaiting response for given query: " + query.ToString() +
                                    " - IGNORING DecisionPointData request!");
            FinishEngagement(query, nullptr, nullptr);
            return;
        }
        // Stored before the SDK is called, so an answer delivered during that call already finds
        // its query.
        queryResponseMap.emplace(decisionPoint, std::move(query));
        // Both callbacks capture this, so the manager has to outlive the request.
        platform::AnalyticsSdk::Current().RequestEngagement(
            decisionPoint,
            [this](const std::string& point, const std::string& json) {
                HandleEngagementRequestCompleted(point, json);
            },
            [this, decisionPoint](const std::string& message) { HandleEngagementError(decisionPoint, message); });
    } catch (const std::exception& e) {
        engine::Debug::LogError("Exception while running decision point request: " + text + ": " + e.what());
        // If the exception came after the query was stored, this removes it again, so the decision
        // point is not blocked for later requests.
        Complete(decisionPoint, nullptr, nullptr);
    }
}

void ABTestManager::HandleEngagementRequestCompleted(const std::string& decisionPoint, const std::string& json) {
    // Checked before parsing, so an answer nobody waits for, such as a second one for the same
    // request, is logged and dropped.
    if (!IsAwaiting(decisionPoint)) {
        engine::Debug::LogError("Got engagement response for unknown decision point: " + decisionPoint +
                                " - JSON: " + json);
        return;
    }
    // The false turns parse exceptions off; malformed text yields a discarded value instead,
    // tested next.
    const nlohmann::json answer = nlohmann::json::parse(json, nullptr, false);
    if (answer.is_discarded()) {
        engine::Debug::LogError("ABTestManager: the engagement answer for " + decisionPoint + " is not JSON");
        Complete(decisionPoint, nullptr, nullptr);
        return;
    }
    const nlohmann::json* eventParams = GetChildNode(&answer, "eventParams");
    // Without this node the answer counts as empty, even if it carries parameters.
    if (eventParams == nullptr) {
        engine::Debug::Log("Engagement.JSON does not contain eventParams node. Probably no A/B Test active");
        Complete(decisionPoint, nullptr, nullptr);
        return;
    }
    // Both pointers refer into the local answer, which stays alive because Complete runs the
    // callback before it returns. A missing parameters node is passed as null and gives every
    // requested name no data.
    Complete(decisionPoint, eventParams, GetChildNode(&answer, "parameters"));
}

// The query stays awaited: later requests for that decision point are refused as duplicates
// for the rest of the run and the flags keep their values, so a failing service is not asked
// again at every login.
void ABTestManager::HandleEngagementError(const std::string& /*decisionPoint*/, const std::string& message) {
    engine::Debug::LogError("ABTestManager onError called! FIX FLOW! " + message);
}

void ABTestManager::HandleGameParameter(const nlohmann::json& parameters) {
    try {
        if (!parameters.is_object()) return;
        for (const auto& [name, value] : parameters.items()) {
            // Strings are logged without quotes and other values as JSON text: "blue" becomes
            // blue, and 5 stays 5. Calling get on a number would throw.
            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            engine::Debug::Log("ABTestManager: game parameter " + name + " = " + text);
            engine::Debug::LogWarning("Unhandled Parameter: " + name + " - Value: " + text);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Error while handling game parameter: ") + e.what());
    }
}

}  // namespace tolvan
