/*
 * Hands the feature registry the RegisterType function of each debug component, from panels and
 * toggle listeners to test scripts and drawing aids. It creates no component and keeps no state;
 * the components' own Awake, Start and Update do the work once a scene holds them. A new debug
 * component needs both its include and its line in RegisterDebug.
 */
#include "debug/feature/DebugFeature.h"

#include "core/FeatureRegistry.h"
#include "debug/WaterShaderDebugUi.h"
#include "debug/console/CheatScript.h"
#include "debug/drawing/ConvexPolyFromNavMeshTest.h"
#include "debug/drawing/DebugGraphics.h"
#include "debug/drawing/DrawNavMeshTest.h"
#include "debug/scripts/BoneWeightExample.h"
#include "debug/scripts/CameraCapture.h"
#include "debug/scripts/CombineIt.h"
#include "debug/scripts/DebugToolFxTriggerScript.h"
#include "debug/scripts/DontDeleteMeIKeepThisClipShort.h"
#include "debug/scripts/SelectionRedirect.h"
#include "debug/scripts/StartStopAiTester.h"
#include "debug/scripts/StateMachineCommentComponent.h"
#include "debug/toggles/BenchmarkFeatureToggleWindowUi.h"
#include "debug/toggles/CameraDebugControls.h"
#include "debug/toggles/GameObjectToggleListener.h"
#include "debug/toggles/HalloweenPerformanceToggleUI.h"
#include "debug/toggles/MoodAndFrameToggleListeners.h"
#include "debug/toggles/RainToggleListeners.h"

namespace tolvan {

void RegisterDebug(FeatureRegistry& registry) {
    // What is passed is the address of a static function, so the details of a type, such as its
    // registered name, base and fields, stay beside that type and this list needs no change when
    // they do.
    registry.AddTypes(&WaterShaderDebugUi::RegisterType);
    registry.AddTypes(&CheatScript::RegisterType);
    registry.AddTypes(&AlwaysRainToggleListener::RegisterType);
    registry.AddTypes(&NeverRainToggleListener::RegisterType);
    registry.AddTypes(&EnableLevelMoodControllerToggleListener::RegisterType);
    registry.AddTypes(&LockFPSToggleListener::RegisterType);
    registry.AddTypes(&ShowUiToggleListener::RegisterType);
    registry.AddTypes(&GameObjectToggleListener::RegisterType);
    registry.AddTypes(&HalloweenPerformanceToggleUI::RegisterType);
    registry.AddTypes(&CameraDebugControls::RegisterType);
    registry.AddTypes(&BenchmarkFeatureToggleWindowUi::RegisterType);
    registry.AddTypes(&BoneWeightExample::RegisterType);
    registry.AddTypes(&StartStopAiTester::RegisterType);
    registry.AddTypes(&CombineIt::RegisterType);
    registry.AddTypes(&DontDeleteMeIKeepThisClipShort::RegisterType);
    registry.AddTypes(&DebugToolFxTriggerScript::RegisterType);
    // The RegisterType bodies of CameraCapture, SelectionRedirect and StateMachineCommentComponent
    // sit together in EditorDataTypes.cpp, since these types have data but no behaviour of their
    // own.
    registry.AddTypes(&CameraCapture::RegisterType);
    registry.AddTypes(&SelectionRedirect::RegisterType);
    registry.AddTypes(&StateMachineCommentComponent::RegisterType);
    registry.AddTypes(&DebugGraphics::RegisterType);
    registry.AddTypes(&DrawNavMeshTest::RegisterType);
    registry.AddTypes(&ConvexPolyFromNavMeshTest::RegisterType);
}

}  // namespace tolvan
