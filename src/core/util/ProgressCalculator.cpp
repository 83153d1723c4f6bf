/*
 * Stores each step's progress already multiplied by its weight, so the bar value is a plain sum
 * divided by the running total of weights. A step must be registered before its progress is set,
 * and registering one late enlarges the divisor and can pull the bar back.
 */
#include "core/util/ProgressCalculator.h"

#include <stdexcept>

namespace tolvan {

void ProgressCalculator::RegisterProgressLabel(const std::string& label, float relativeMaxProgress) {
    // Checked first, so a refused label changes nothing.
    if (relativeMaxProgresses.contains(label)) {
        throw std::invalid_argument("ProgressCalculator: label '" + label + "' is already registered");
    }
    totalProgress += relativeMaxProgress;
    labels.push_back(label);
    relativeMaxProgresses.emplace(label, relativeMaxProgress);
    labelToProgress.emplace(label, 0.0f);
}

void ProgressCalculator::SetProgress(const std::string& label, float progress) {
    const auto weight = relativeMaxProgresses.find(label);
    if (weight == relativeMaxProgresses.end()) {
        throw std::invalid_argument("ProgressCalculator: label '" + label + "' is not registered");
    }
    // With weights 3 and 1, progress 0.5 on the first stores 1.5 and adds 0.375 to the bar.
    labelToProgress[label] = weight->second * progress;
}

float ProgressCalculator::GetProgress() const {
    if (!(totalProgress > 0.0f)) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const std::string& label : labels) {
        sum += labelToProgress.at(label);
    }
    return sum / totalProgress;
}

}  // namespace tolvan
