#pragma once

// A refused tap on a world object, told with the world's floating text over it.

#include "ui/kernel/IWorldTapRefusal.h"

namespace tolvan {

class WorldTapRefusal final : public IWorldTapRefusal {
public:
    void ShowRefusal(const engine::Component& worldObject, const std::string& text, float antiSpamSeconds) override;
};

}  // namespace tolvan
