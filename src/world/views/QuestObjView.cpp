#include "world/views/QuestObjView.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void QuestObjView::RegisterType() {
    static const bool registered = [] {
        QuestObjectDesc::RegisterType();
        engine::TypeRegistry::Register<QuestObjView>("Tolvan.QuestObjView").Base<SpawnableObjectView>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
