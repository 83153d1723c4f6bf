// The registrations of the components that carry data for scene-editing tools only.

#include "debug/scripts/CameraCapture.h"
#include "debug/scripts/SelectionRedirect.h"
#include "debug/scripts/StateMachineCommentComponent.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

// The strings are the names under which stored data reaches the members, so they must stay as they
// are even if a member is renamed.
void CameraCapture::RegisterType() {
    engine::TypeRegistry::Register<CameraCapture>("Tolvan.CameraCapture")
        .Base<engine::Component>()
        .Field("pngPath", &CameraCapture::pngPath)
        .Field("pngName", &CameraCapture::pngName);
}

void SelectionRedirect::RegisterType() {
    engine::TypeRegistry::Register<SelectionRedirect>("Tolvan.SelectionRedirect")
        .Base<engine::Component>()
        .Field("Root", &SelectionRedirect::Root);
}

// Derives from StateMachineBehaviour, not Component as the other two here do, because it is
// attached to a state of an animator controller and not to a scene object.
void StateMachineCommentComponent::RegisterType() {
    engine::TypeRegistry::Register<StateMachineCommentComponent>("Tolvan.StateMachineCommentComponent")
        .Base<engine::StateMachineBehaviour>()
        .Field("CommentText", &StateMachineCommentComponent::CommentText);
}

}  // namespace tolvan
