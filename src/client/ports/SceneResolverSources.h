#pragma once

// The placeholder values from the world: the own farmer and the scene shown.

#include "core/loca/IGlobalResolverSources.h"

namespace tolvan {

class SceneResolverSources final : public IGlobalResolverSources {
public:
    std::optional<std::string> PlayerName() const override;
    std::optional<std::string> CurrentLocationKey() const override;
    std::optional<std::string> FarmOwnerName() const override;
};

}  // namespace tolvan
