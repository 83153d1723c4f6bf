#pragma once

// Keeps a construction bubble over its object; the kinds for building sites, plots and
// production buildings decide when it shows and hides.

#include <memory>

#include "engine/scene/Handle.h"

namespace tolvan {

class ConstructionBubbleUi;
class FarmerView;
class ObjView;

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

// Over a building site: shows the bubble in its first frame; once the site is gone, hides it
// and lets it go 5 s later (at once when it was never shown).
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

// Over a growing plot: at the plot's root; only one plot's bubble shows at a time, and a
// new player action hides it.
class PlotBubbleBehaviour : public ConstructionBubbleBehaviourBase {
public:
    explicit PlotBubbleBehaviour(bool hideOnClick);
    void Init(ConstructionBubbleUi* bubble) override;
    void OnDestroy() override;

private:
    void OnNewPlayerAction();
    void OnPlotBubbleShow(ConstructionBubbleUi* shown);

    bool hideOnClick;
    bool subscribedToLevel = false;
};

// Over a producing building: a new player action hides it.
class ProductionBubbleBehaviour : public ConstructionBubbleBehaviourBase {
public:
    explicit ProductionBubbleBehaviour(bool hideOnClick);
    void Init(ConstructionBubbleUi* bubble) override;
    void OnDestroy() override;

private:
    void OnNewPlayerAction();

    bool hideOnClick;
    bool subscribedToLevel = false;
};

}  // namespace tolvan
