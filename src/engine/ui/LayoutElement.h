/*
 * Hands plain fields to the layout through the getters. Setting a field marks nothing for rebuild;
 * the new value counts when the layout next reads it.
 */
#pragma once

// LayoutElement: sizes for the layout that override the content's (-1: not set).

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace tolvan::engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignore = false;
    float minWidthValue = -1.0f;
    float minHeightValue = -1.0f;
    float preferredWidthValue = -1.0f;
    float preferredHeightValue = -1.0f;
    float flexibleWidthValue = -1.0f;
    float flexibleHeightValue = -1.0f;
    // Above the default 0 of ILayoutElement, so a set value beats an image on the same object: a
    // preferred width of 80 wins over a sprite 200 wide, while -1 lets the 200 through.
    int priority = 1;

    bool ignoreLayout() const override { return ignore; }
    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

}  // namespace tolvan::engine
