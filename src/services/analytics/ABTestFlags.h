#pragma once

// The client's A/B test flags: asked for at the decision point "AfterLogin" after every
// login; a flag keeps its value until an answer carries its parameter.

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "services/analytics/EngageQuery.h"

namespace tolvan {

class ABTestFlags {
public:
    using Assignment = std::function<void(bool hasData, const std::string& parameterName, const nlohmann::json& value)>;

    ABTestFlags() = delete;

    // Show the game-loop overview window after the tutorial step that asks for it.
    static inline bool ShowGameloopOverviewUi = true;
    static constexpr const char* ShowGameloopOverviewUiParameterName = "showGameloopOverviewUi";
    static constexpr const char* DecisionPoint = "AfterLogin";

    static void Initialize();
    static void HandleResponse(const EngageResponseData& response);
    // Throws std::invalid_argument when the value is not a boolean.
    static void SetBool(bool hasData, const std::string& parameterName, const nlohmann::json& value, bool& flag);

    // Back to the defaults (tests).
    static void Reset();

private:
    static std::map<std::string, Assignment>& ParameterAssignmentMap();
};

}  // namespace tolvan
