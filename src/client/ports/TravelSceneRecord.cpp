/*
 * Asks the Travel singleton on each call and keeps no copy.
 */
#include "client/ports/TravelSceneRecord.h"

#include "client/Travel.h"

namespace tolvan {

std::shared_ptr<const SceneDesc> TravelSceneRecord::CurrentSceneDesc() const {
    return Travel::Instance().CurrentSceneDesc();
}

}  // namespace tolvan
