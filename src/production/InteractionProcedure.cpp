#include "production/InteractionProcedure.h"

#include "production/IHarvestable.h"

namespace tolvan {

IHarvestable* InteractionProcedure::InteractiveObject() const {
    return dynamic_cast<IHarvestable*>(interactiveObj.Get());
}

}  // namespace tolvan
