#pragma once

// The frame loop as a tree of typed phase nodes. The running Player hands out its default
// tree, whose nodes do the frame's steps in the order of Player.h, and runs whatever tree is
// installed in its place. A node runs its update, then its sub-nodes in order; with a loop
// condition it does both for as long as the condition holds.
//
// Phase types are the structs of `frameloop`, each with its Name; a node the game adds has
// no type.

#include <functional>
#include <string_view>
#include <vector>

namespace tolvan::engine {

struct FrameLoopNode {
    // The phase type's name; empty for a node the game added.
    std::string_view type;
    std::function<void()> updateDelegate;
    std::function<bool()> loopConditionFunction;
    std::vector<FrameLoopNode> subSystemList;

    template <class T>
    bool Is() const {
        return !type.empty() && type == T::Name;
    }
};

namespace frameloop {
#define TOLVAN_FRAME_PHASE(Type, Text)                  \
    struct Type {                                       \
        static constexpr std::string_view Name = Text;  \
    };
// Top level, in running order.
TOLVAN_FRAME_PHASE(FrameBegin, "FrameBegin")
TOLVAN_FRAME_PHASE(InputAndNetwork, "InputAndNetwork")
TOLVAN_FRAME_PHASE(StartCalls, "StartCalls")
TOLVAN_FRAME_PHASE(FixedStep, "FixedStep")
TOLVAN_FRAME_PHASE(ScriptUpdate, "ScriptUpdate")
TOLVAN_FRAME_PHASE(BeforeLate, "BeforeLate")
TOLVAN_FRAME_PHASE(AfterLate, "AfterLate")
// Inside ScriptUpdate.
TOLVAN_FRAME_PHASE(Routines, "ScriptUpdate.Routines")
// Inside BeforeLate.
TOLVAN_FRAME_PHASE(TimelineBegin, "BeforeLate.TimelineBegin")
TOLVAN_FRAME_PHASE(ClipAnimation, "BeforeLate.ClipAnimation")
TOLVAN_FRAME_PHASE(TimelineEnd, "BeforeLate.TimelineEnd")
TOLVAN_FRAME_PHASE(ParticlesBegin, "BeforeLate.ParticlesBegin")
TOLVAN_FRAME_PHASE(LateScripts, "BeforeLate.LateScripts")
// Inside AfterLate.
TOLVAN_FRAME_PHASE(TimelineLate, "AfterLate.TimelineLate")
TOLVAN_FRAME_PHASE(DelayedScripts, "AfterLate.DelayedScripts")
TOLVAN_FRAME_PHASE(ClothBegin, "AfterLate.ClothBegin")
TOLVAN_FRAME_PHASE(CanvasLayout, "AfterLate.CanvasLayout")
TOLVAN_FRAME_PHASE(CanvasUpdate, "AfterLate.CanvasUpdate")
TOLVAN_FRAME_PHASE(ParticlesEnd, "AfterLate.ParticlesEnd")
TOLVAN_FRAME_PHASE(CustomRenderTextures, "AfterLate.CustomRenderTextures")
TOLVAN_FRAME_PHASE(Renderers, "AfterLate.Renderers")
TOLVAN_FRAME_PHASE(SkinnedMeshes, "AfterLate.SkinnedMeshes")
TOLVAN_FRAME_PHASE(TimelineImages, "AfterLate.TimelineImages")
TOLVAN_FRAME_PHASE(ClothEnd, "AfterLate.ClothEnd")
TOLVAN_FRAME_PHASE(FinishRendering, "AfterLate.FinishRendering")
TOLVAN_FRAME_PHASE(BatchMode, "AfterLate.BatchMode")
TOLVAN_FRAME_PHASE(Present, "AfterLate.Present")
TOLVAN_FRAME_PHASE(ShaderErrors, "AfterLate.ShaderErrors")
TOLVAN_FRAME_PHASE(ProfilerEndFrame, "AfterLate.ProfilerEndFrame")
#undef TOLVAN_FRAME_PHASE
}  // namespace frameloop

class FrameLoop {
public:
    // The running Player's default tree; an empty root without a player.
    static FrameLoopNode GetDefaultFrameLoop();
    // The tree the running Player runs (its default until one is installed).
    static FrameLoopNode GetCurrentFrameLoop();
    // Installs a tree on the running Player; nothing without a player.
    static void SetFrameLoop(FrameLoopNode root);

    // Runs a node as the Player does.
    static void Run(const FrameLoopNode& node);
    // Every node of the tree, the root included.
    static int CountNodes(const FrameLoopNode& node);
};

}  // namespace tolvan::engine
