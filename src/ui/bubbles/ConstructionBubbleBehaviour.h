#pragma once

// Over a building site: shows the bubble in its first frame; once the site is gone, hides it
// and lets it go 5 s later (at once when it was never shown).

#include "engine/scene/Handle.h"
#include "ui/bubbles/ConstructionBubbleBehaviourBase.h"

namespace tolvan {

class FarmerView;
class ObjView;

class ConstructionBubbleBehaviour : public ConstructionBubbleBehaviourBase {
public:
    static constexpr float DestroyDelaySeconds = 5.0f;

    ConstructionBubbleBehaviour(FarmerView* farmer, ObjView* site);
    void ExternalUpdate() override;

    bool IsDead() const { return isDead; }

private:
    engine::Handle<ObjView> constructionObj;
    bool isShown = false;
    bool isDead = false;
};

}  // namespace tolvan
