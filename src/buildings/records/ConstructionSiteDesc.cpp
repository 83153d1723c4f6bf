#include "buildings/records/ConstructionSiteDesc.h"

#include "buildings/records/DescStateText.h"

namespace tolvan {

std::unique_ptr<DescState> ConstructionSiteDesc::ParseDescState(const std::string& text) const {
    return ParseDescStateText<ConstructionSiteDescState>(text, name);
}

}  // namespace tolvan
