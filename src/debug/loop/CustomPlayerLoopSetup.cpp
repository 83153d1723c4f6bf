/*
 * Takes the engine's default frame loop, threads log markers through it and installs the result.
 * Init works on a local loop, so nothing changes for the running engine until the final
 * SetFrameLoop. The header's templates find the phases by type and come back here for the marker
 * nodes, the labels and the insertion itself. The shared sortingIndex numbers the phases in the
 * order of the calls in Init.
 */
#include "debug/loop/CustomPlayerLoopSetup.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/TolvanLogHandler.h"
#include "engine/app/Log.h"

namespace tolvan {

namespace {

// An information entry, as markers are; the client's log filter drops those, so the marker
// writes past it: the developer who switched the markers on wants to read them.
engine::FrameLoopNode Marker(const std::string& label) {
    // The label is captured by value, because the node runs in later frames, long after the
    // caller's string is gone.
    return engine::FrameLoopNode{{}, [label] { TolvanLogHandler::LogPastFilter(engine::LogType::Log, label); }, {}, {}};
}

}  // namespace

engine::FrameLoopNode CustomPlayerLoopSetup::GetProfileStartSubSystem(const std::string& label) { return Marker(label); }

// Builds the same node as the start marker: a pair shares one label in the log, and only its place
// in the loop tells start from end.
engine::FrameLoopNode CustomPlayerLoopSetup::GetProfileEndSubSystem(const std::string& label) { return Marker(label); }

void CustomPlayerLoopSetup::InsertAtIndex(engine::FrameLoopNode& system, const engine::FrameLoopNode& newSystem,
                                          int index) {
    std::vector<engine::FrameLoopNode>& list = system.subSystemList;
    // An index equal to the size is valid and appends: an end marker after the last of 5 nodes
    // arrives as 4 + 1 = 5. Anything outside 0 to the size is pulled to the nearer end.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    // Inserting may move the list's nodes, so references into it do not survive; Insert leaves its
    // loop right after this call.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), newSystem);
}

std::string CustomPlayerLoopSetup::AutomaticLabel(std::int32_t number, std::string_view typeName) {
    // Pads to two digits so that labels sort as text in loop order: 1 gives "01.InputAndNetwork".
    return fmt::format("{:02}.{}", number, typeName);
}

void CustomPlayerLoopSetup::Init() {
    namespace f = engine::frameloop;
    // Starts from the default loop, not the installed one, so a second installation replaces the
    // first markers instead of doubling them; only the numbers go on, from 27.
    engine::FrameLoopNode loop = engine::FrameLoop::GetDefaultFrameLoop();
    InsertBefore<f::FrameBegin>(loop, GetProfileStartSubSystem(FrameLabel));
    // The order of these calls fixes the numbers, 01 to 26 on the first run. A phase the loop does
    // not hold gets no markers but still uses up its number.
    WrapWithProfileStartEnd<f::InputAndNetwork>(loop);
    WrapWithProfileStartEnd<f::StartCalls>(loop);
    WrapWithProfileStartEnd<f::ScriptUpdate>(loop);
    WrapWithProfileStartEnd<f::FixedStep>(loop);
    WrapWithProfileStartEnd<f::BeforeLate>(loop);
    WrapWithProfileStartEnd<f::TimelineBegin>(loop);
    WrapWithProfileStartEnd<f::ClipAnimation>(loop);
    WrapWithProfileStartEnd<f::TimelineEnd>(loop);
    WrapWithProfileStartEnd<f::ParticlesBegin>(loop);
    WrapWithProfileStartEnd<f::LateScripts>(loop);
    WrapWithProfileStartEnd<f::AfterLate>(loop);
    WrapWithProfileStartEnd<f::TimelineLate>(loop);
    WrapWithProfileStartEnd<f::DelayedScripts>(loop);
    WrapWithProfileStartEnd<f::ClothBegin>(loop);
    WrapWithProfileStartEnd<f::CanvasLayout>(loop);
    WrapWithProfileStartEnd<f::CanvasUpdate>(loop);
    WrapWithProfileStartEnd<f::ParticlesEnd>(loop);
    WrapWithProfileStartEnd<f::CustomRenderTextures>(loop);
    WrapWithProfileStartEnd<f::Renderers>(loop);
    WrapWithProfileStartEnd<f::SkinnedMeshes>(loop);
    WrapWithProfileStartEnd<f::TimelineImages>(loop);
    WrapWithProfileStartEnd<f::ClothEnd>(loop);
    WrapWithProfileStartEnd<f::FinishRendering>(loop);
    WrapWithProfileStartEnd<f::BatchMode>(loop);
    WrapWithProfileStartEnd<f::Present>(loop);
    WrapWithProfileStartEnd<f::ShaderErrors>(loop);
    InsertAfter<f::ProfilerEndFrame>(loop, GetProfileEndSubSystem(FrameLabel));
    engine::FrameLoop::SetFrameLoop(std::move(loop));
}

}  // namespace tolvan
