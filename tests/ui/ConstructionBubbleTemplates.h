/*
 * Builds JSON templates that tests can turn into bubble parts in memory. A component's fields
 * point to children by $path, starting from the object that holds the component, so renaming a
 * child means changing the path that leads to it.
 */
#pragma once

// The parts of a construction bubble as templates in memory: the bubble with its icon and
// done mark, its premium buy button, and its progress bar with the time text.

#include <nlohmann/json.hpp>

#include "BubbleTestSupport.h"

namespace tolvan::testing {

// nlohmann reads a list of string and value pairs as an object, so the extra braces around the
// components and children are what makes them arrays. The path Button/Price goes through the
// button to its caption.
inline nlohmann::json BuyTemplate() {
    return {{"name", "ConstructionBubbleBuyUi"},
            {"transform", {{"$type", "Engine.RectTransform"}}},
            {"components",
             {{{"$type", "Tolvan.ConstructionBubbleBuyUi"},
               {"BuyButton", {{"$path", "Button"}}},
               {"BuyPriceText", {{"$path", "Button/Price"}}}}}},
            {"children",
             {{{"name", "Button"},
               {"transform", {{"$type", "Engine.RectTransform"}}},
               {"components", {{{"$type", "Tolvan.TolvanButton"}, {"timeAllowedBetweenClicks", 0}}}},
               {"children", {Part("Price", "Tolvan.TolvanText")}}}}}};
}

// No Animator is part of this bubble; the test that hides a bubble without an animation depends on
// that.
inline nlohmann::json BubbleOfTemplate() {
    return {{"name", "ConstructionBubbleUi"},
            {"transform", {{"$type", "Engine.RectTransform"}}},
            {"components",
             {{{"$type", "Tolvan.ConstructionBubbleUi"},
               {"Icon", {{"$path", "Icon"}}},
               {"DoneIcon", {{"$path", "Done"}}}}}},
            {"children", {Part("Icon", "Engine.Image", false), Part("Done", "", false)}}};
}

inline nlohmann::json ProgressBarTemplate() {
    return {{"name", "ConstructionBubbleProgressBar"},
            {"transform", {{"$type", "Engine.RectTransform"}}},
            {"components",
             {{{"$type", "Tolvan.ConstructionBubbleProgressBar"},
               {"ProgressionSlider", {{"$path", "Slider"}}},
               {"TimeText", {{"$path", "Time"}}}}}},
            {"children", {Part("Slider", "Engine.Slider"), Part("Time", "Tolvan.TolvanText")}}};
}

}  // namespace tolvan::testing
