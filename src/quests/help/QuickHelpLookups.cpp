/*
 * Wraps the design database, type registry and own farmer for the rest of quick help, with a
 * fallback in Desc, ClassName and SqrDistanceToMe when one is missing.
 */
#include "quests/help/QuickHelpLookups.h"

#include <typeindex>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/BaseUi.h"
#include "world/design/DesignDB.h"
#include "world/views/ObjView.h"

namespace tolvan::quickhelp {

DesignDB* Db() { return BaseUi::GetDesignDb(); }

std::shared_ptr<ObjDesc> Desc(int32_t descId) {
    DesignDB* db = Db();
    return db != nullptr && descId > 0 ? db->GetById(descId) : nullptr;
}

std::string ClassName(const ObjDesc& desc) {
    // The typeid of a reference yields the record's derived class, not ObjDesc.
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(desc)));
    return type != nullptr ? type->shortName() : std::string(typeid(desc).name());
}

float SqrDistanceToMe(const ObjView& view) {
    const FarmerView* me = Game::Me().Get();
    if (me == nullptr) return 0.0f;
    // Squared distances order views like real ones, without a root: (3, 0, 4) gives 25.
    const engine::Vector3 delta = view.Position() - me->Position();
    return delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
}

}  // namespace tolvan::quickhelp
