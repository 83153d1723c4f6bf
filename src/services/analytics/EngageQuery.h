#pragma once

// One decision-point request of an A/B test and its answer: the engagement (test) and
// variant that apply to the player and the values of the parameters asked for.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolvan {

struct ParameterResponseData {
    std::string ParameterName;
    bool HasData = false;
    // Null without data.
    nlohmann::json Data;
};

struct EngageResponseData {
    std::optional<std::string> EngagementName;
    std::optional<std::string> VariantName;
    std::vector<ParameterResponseData> ParameterResponses;

    bool IsABTestRunning() const { return EngagementName && !EngagementName->empty(); }
};

class EngageQuery {
public:
    using Callback = std::function<void(const EngageResponseData&)>;

    EngageQuery(std::string decisionPointName, Callback onCompleteCallback,
                std::vector<std::string> resultParameterNames)
        : DecisionPointName(std::move(decisionPointName)),
          ResultParameterNames(std::move(resultParameterNames)),
          OnCompleteCallback(std::move(onCompleteCallback)) {}

    // "[AfterLogin, [showGameloopOverviewUi]]"
    std::string ToString() const {
        std::string names;
        for (const std::string& name : ResultParameterNames) names += (names.empty() ? "" : ", ") + name;
        return "[" + DecisionPointName + ", [" + names + "]]";
    }

    std::string DecisionPointName;
    std::vector<std::string> ResultParameterNames;
    Callback OnCompleteCallback;
};

}  // namespace tolvan
