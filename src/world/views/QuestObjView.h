#pragma once

// The view of a quest object. What it has so far is the object it is attached to, which
// that object's view sets when the server attaches the two.

#include "engine/scene/Handle.h"
#include "world/views/QuestObjectDesc.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class QuestObjView : public SpawnableObjectView {
public:
    using BaseView = SpawnableObjectView;
    static constexpr const char* ViewClassName = "QuestObjView";

    // Registers "Tolvan.QuestObjView" (once).
    static void RegisterType();

    engine::Handle<SpawnableObjectView> AttachmentParent;

    const QuestObjectDesc* QuestDesc() const { return dynamic_cast<const QuestObjectDesc*>(ObjDesc.get()); }
};

}  // namespace tolvan
