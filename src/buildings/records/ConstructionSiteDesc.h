#pragma once

#include <memory>
#include <string>

#include "world/desc/DescState.h"
#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

// The record of the site on which a building is built or repaired.
class ConstructionSiteDesc : public SpawnableObjectDesc {
public:
    std::string ViewType() const override { return "Tolvan.ConstructionSiteView"; }

    std::unique_ptr<DescState> GetDefaultDescState() const {
        return std::make_unique<ConstructionSiteDescState>();
    }
    // None when the text is not a JSON object.
    std::unique_ptr<DescState> ParseDescState(const std::string& text) const;
};

}  // namespace tolvan
