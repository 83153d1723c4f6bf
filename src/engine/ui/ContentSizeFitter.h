#pragma once

// ContentSizeFitter: sizes its own rect transform to the min or preferred size of its layout
// elements (a text, or a layout group's content), per axis.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace tolvan::engine {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<ContentSizeFitter*>& EnabledFitters() { return enabled_; }

private:
    void Fit(int axis);
    static inline std::vector<ContentSizeFitter*> enabled_;
};

}  // namespace tolvan::engine
