#pragma once

// A trigger circle that exists only on the client: it notices when the own farmer walks
// into its radius. Every live one is listed in BaseAreas, in creation order.

#include <vector>

#include "engine/scene/Component.h"

namespace tolvan {

class BaseClientsideArea : public engine::Component {
public:
    static std::vector<BaseClientsideArea*>& BaseAreas();

    float radius = 0.0f;

    virtual bool FireOnlyOnce() const { return false; }
    bool IsInside() const { return isInside; }
    bool HasFired() const { return hasFired; }

    void Awake() override;
    void OnDestroy() override;
    // Fires on entering the radius (a farmer that appears inside counts as entering), or
    // only on the first entry for areas that fire once.
    void Update() override;

protected:
    virtual void HandlePlayerInside() = 0;

private:
    bool isInside = false;
    bool hasFired = false;
};

}  // namespace tolvan
