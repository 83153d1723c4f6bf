/*
 * Computes a rectangle's width from the children of a row and its height from the layout utility's
 * minimum or preferred size. Enabling the component or changing the vertical fit marks the layout
 * for rebuild; the two SetLayout methods then apply the sizes, while the tracker records that
 * width and height are driven from here.
 */
#include "ui/widgets/ContentSizeFitterLimitedWidth.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace tolvan {

void ContentSizeFitterLimitedWidth::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<OptionalInt>("Tolvan.OptionalInt")
            .Field("Enabled", &OptionalInt::Enabled)
            .Field("Value", &OptionalInt::Value);
        engine::TypeRegistry::Register<ContentSizeFitterLimitedWidth>("Tolvan.ContentSizeFitterLimitedWidth")
            .Base<engine::Component>()
            .Field("_comment", &ContentSizeFitterLimitedWidth::_comment)
            .Field("HorizontalLayoutGroup", &ContentSizeFitterLimitedWidth::HorizontalLayoutGroup)
            .Field("LimitWidthToChildren", &ContentSizeFitterLimitedWidth::LimitWidthToChildren)
            .Field("AddHalfElementOnLimitExceed", &ContentSizeFitterLimitedWidth::AddHalfElementOnLimitExceed)
            .Field("m_VerticalFit", &ContentSizeFitterLimitedWidth::verticalFit_);
        return true;
    }();
    (void)registered;
}

// The cast is done once and its result kept; a transform that is no RectTransform gives null,
// which callers must test.
engine::RectTransform* ContentSizeFitterLimitedWidth::Rect() {
    if (m_Rect == nullptr) m_Rect = dynamic_cast<engine::RectTransform*>(transform());
    return m_Rect;
}

void ContentSizeFitterLimitedWidth::SetVerticalFit(FitMode mode) {
    if (mode == verticalFit_) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitterLimitedWidth::SetDirty() {
    if (!isActiveAndEnabled()) return;
    if (auto* rect = Rect()) engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitterLimitedWidth::OnDisable() {
    m_Tracker.Clear();
    // Marks the rebuild directly, since SetDirty returns early for a component that is not active
    // and enabled.
    if (auto* rect = Rect()) engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitterLimitedWidth::SetLayoutHorizontal() {
    engine::RectTransform* rect = Rect();
    const engine::HorizontalLayoutGroup* row = HorizontalLayoutGroup.Get();
    if (!rect) return;
    // Cleared before each Add, so repeated layout passes do not pile up entries.
    m_Tracker.Clear();
    m_Tracker.Add(this, rect, engine::DrivenTransformProperties::SizeDeltaX | engine::DrivenTransformProperties::SizeDeltaY);
    // Without a row the current width stays.
    if (!row) return;
    const auto* rowRect = dynamic_cast<const engine::RectTransform*>(row->transform());
    const int children = rowRect ? rowRect->childCount() : 0;
    int n = children;
    if (LimitWidthToChildren.Enabled) n = std::min(n, LimitWidthToChildren.Value);
    float width = 0.0f;
    if (children > 0) {
        // Two shown children of width 100 with a total padding of 10 and a spacing of 5 give 10 +
        // 5 + 200 = 215. With n = 0 the spacing term is negative, which the clamp to zero below
        // catches.
        width =
            (n > 0 ? static_cast<float>(row->padding.horizontal()) : 0.0f) + row->spacing * static_cast<float>(n - 1);
        for (int i = 0; i < n; ++i)
            if (auto* child = dynamic_cast<const engine::RectTransform*>(rowRect->GetChild(i)))
                width += child->rect().width;
        // The extra half is measured on the first child and cut to a whole number, so a width of
        // 101 adds 50. It is added only when the row holds more children than the limit.
        if (LimitWidthToChildren.Enabled && AddHalfElementOnLimitExceed && children > LimitWidthToChildren.Value)
            if (auto* first = dynamic_cast<const engine::RectTransform*>(rowRect->GetChild(0)))
                width += std::trunc(first->rect().width / 2);
    }
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, std::max(0.0f, width));
    // Stores the full child count, not the limited n; it stays -1 until a layout pass has found a
    // row.
    groupChildrenLastUpdate_ = children;
}

void ContentSizeFitterLimitedWidth::SetLayoutVertical() {
    engine::RectTransform* rect = Rect();
    if (!rect || verticalFit_ == FitMode::Unconstrained) return;
    const float size = verticalFit_ == FitMode::MinSize ? engine::LayoutUtility::GetMinSize(rect, 1)
                                                        : engine::LayoutUtility::GetPreferredSize(rect, 1);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size);
}

}  // namespace tolvan
