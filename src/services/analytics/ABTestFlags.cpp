/*
 * Links each A/B parameter name to a function that writes its flag, then requests the values
 * through the A/B test manager. The answer comes back to HandleResponse, which runs the matching
 * function for each parameter and afterwards reports the test group if a test is running.
 * Initialize has to fill the map first, since a name not found there is logged as an error and
 * skipped.
 */
#include "services/analytics/ABTestFlags.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "services/analytics/ABTestManager.h"
#include "services/analytics/Tracking.h"

namespace tolvan {

std::map<std::string, ABTestFlags::Assignment>& ABTestFlags::ParameterAssignmentMap() {
    static std::map<std::string, Assignment> map;
    return map;
}

void ABTestFlags::Initialize() {
    auto& map = ParameterAssignmentMap();
    map.clear();
    map[ShowGameloopOverviewUiParameterName] = [](bool hasData, const std::string& name, const nlohmann::json& value) {
        SetBool(hasData, name, value, ShowGameloopOverviewUi);
    };
    // The map must be filled by now: with analytics off, the manager runs the callback before this
    // call returns.
    Game::ABTestManager().RequestDecisionPointData(
        EngageQuery(DecisionPoint, &ABTestFlags::HandleResponse, {ShowGameloopOverviewUiParameterName}));
    engine::Debug::Log("Initialized ABTest flags!");
}

void ABTestFlags::SetBool(bool hasData, const std::string& parameterName, const nlohmann::json& value, bool& flag) {
    // Without data the flag keeps its value, and the log line below shows that kept value.
    if (hasData) {
        // HandleResponse catches this and stops there; parameters applied earlier in the same
        // answer keep their new values.
        if (!value.is_boolean()) throw std::invalid_argument("ABTestFlag: " + parameterName + " is not a boolean");
        flag = value.get<bool>();
    }
    engine::Debug::Log("ABTestFlag: " + parameterName + " set to: " + (flag ? "True" : "False"));
}

void ABTestFlags::HandleResponse(const EngageResponseData& response) {
    try {
        for (const ParameterResponseData& parameter : response.ParameterResponses) {
            auto found = ParameterAssignmentMap().find(parameter.ParameterName);
            if (found == ParameterAssignmentMap().end()) {
                engine::Debug::LogError(
                    "ABTestFlag: Tried to assign unknown ABTest parameter: " + parameter.ParameterName +
                    "! Forgot to register in ABTestFlags.parameterAssignmentMap?");
                continue;
            }
            found->second(parameter.HasData, parameter.ParameterName, parameter.Data);
        }
    } catch (const std::exception& e) {
        // The rest of this answer is not applied and no membership is reported for it.
        engine::Debug::LogError(std::string("ABTestFlag: could not apply the answer: ") + e.what());
        return;
    }
    if (!response.IsABTestRunning()) return;
    // An answer may lack the variant name, which is then reported as an empty text; the engagement
    // name is dereferenced as it is.
    const std::string variant = response.VariantName.value_or("");
    Tracking::TrackABTestGroupMembership(*response.EngagementName, variant);
    engine::Debug::Log("ABTestFlag: Tracking: " + *response.EngagementName + " set to: " + variant);
}

void ABTestFlags::Reset() {
    ShowGameloopOverviewUi = true;
    ParameterAssignmentMap().clear();
}

}  // namespace tolvan
