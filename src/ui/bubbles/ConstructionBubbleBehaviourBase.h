#pragma once

// Keeps a construction bubble over its object; the kinds for building sites, plots and
// production buildings decide when it shows and hides.

#include <memory>
#include "engine/scene/Handle.h"

namespace tolvan {

class ConstructionBubbleUi;

class ConstructionBubbleBehaviourBase {
public:
    virtual ~ConstructionBubbleBehaviourBase() = default;
    virtual void ExternalUpdate();
    virtual void Init(ConstructionBubbleUi* bubble);
    virtual void OnDestroy() {}

    float ObjectHeight() const { return objectHeight; }

protected:
    ConstructionBubbleUi* Bubble() const;

    engine::Handle<ConstructionBubbleUi> constructionBubbleUi;
    float objectHeight = 0.0f;
};

}  // namespace tolvan
