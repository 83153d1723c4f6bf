#pragma once

// Sizes its rectangle to the width of the first N entries of a row, so a row shows at most N
// entries (optionally with half of the next peeking in, to invite scrolling); the height
// fits like a content size fitter's.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ILayoutElement.h"
#include "world/desc/OptionalInt.h"

namespace tolvan {

class ContentSizeFitterLimitedWidth : public engine::Component, public engine::ILayoutSelfController {
public:
    using FitMode = engine::ContentSizeFitter::FitMode;

    static void RegisterType();

    std::string _comment;
    engine::Handle<engine::HorizontalLayoutGroup> HorizontalLayoutGroup;
    // On unless a template switches it off.
    OptionalInt LimitWidthToChildren{true, 1};
    bool AddHalfElementOnLimitExceed = false;

    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

    int groupChildrenLastUpdate() const { return groupChildrenLastUpdate_; }
    const engine::DrivenRectTransformTracker& Tracker() const { return m_Tracker; }

private:
    engine::RectTransform* Rect();

    FitMode verticalFit_ = FitMode::Unconstrained;
    int groupChildrenLastUpdate_ = -1;
    engine::RectTransform* m_Rect = nullptr;
    // Width and height are this component's while it is enabled.
    engine::DrivenRectTransformTracker m_Tracker;
};

}  // namespace tolvan
