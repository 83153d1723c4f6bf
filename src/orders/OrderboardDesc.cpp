// The board record's building lookup needs the design database, which its record folder cannot see.
#include "orders/records/OrderboardDesc.h"

#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

std::shared_ptr<ObjDesc> OrderboardDesc::GetBuildingForOrderboard() const {
    if (associatedUiBuildingDescId <= 0) return nullptr;
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById(associatedUiBuildingDescId) : nullptr;
}

}  // namespace tolvan
