#pragma once

// Merges the progress of several weighted loading steps into one bar value.

#include <string>
#include <unordered_map>
#include <vector>

namespace tolvan {

class ProgressCalculator {
public:
    ProgressCalculator() = default;

    // Adds a step with its weight. A label is registered once; a second registration is a
    // programming error (std::invalid_argument).
    void RegisterProgressLabel(const std::string& label, float relativeMaxProgress);
    // progress runs from 0 to 1 and replaces the label's earlier value. The label must be
    // registered (std::invalid_argument otherwise).
    void SetProgress(const std::string& label, float progress);
    // The weighted progress of all steps over the sum of the weights. Before any positive
    // weight is registered there is nothing to divide by, and the bar stands at 0.
    float GetProgress() const;

    float TotalProgress() const { return totalProgress; }

private:
    // Labels in registration order, so the sum is taken in the same order every time.
    std::vector<std::string> labels;
    std::unordered_map<std::string, float> relativeMaxProgresses;
    std::unordered_map<std::string, float> labelToProgress;
    float totalProgress = 0.0f;
};

}  // namespace tolvan
