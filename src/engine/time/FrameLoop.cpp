/*
 * Runs a tree of nodes and hands out or replaces the tree kept in one shared state. The getters
 * return copies, so an edit has no effect until SetFrameLoop parks the tree as pending and the
 * next Player::Frame moves it into place.
 */
#include "engine/time/FrameLoop.h"

#include "engine/time/Player.h"
#include "engine/time/internal/FrameLoopState.h"

namespace tolvan::engine {

namespace {

void RunOnce(const FrameLoopNode& node) {
    if (node.updateDelegate) node.updateDelegate();
    for (const FrameLoopNode& sub : node.subSystemList) FrameLoop::Run(sub);
}

}  // namespace

FrameLoopState& FrameLoopState::Get() {
    static FrameLoopState state;
    return state;
}

namespace {

// The trees of the running Player, or nullptr.
FrameLoopState* Running() {
    FrameLoopState& loops = FrameLoopState::Get();
    // The null test is needed: with no player, both pointers can be null and would compare equal.
    return Player::Current() != nullptr && loops.player == Player::Current() ? &loops : nullptr;
}

}  // namespace

FrameLoopNode FrameLoop::GetDefaultFrameLoop() {
    const FrameLoopState* loops = Running();
    return loops != nullptr ? loops->defaultLoop : FrameLoopNode{};
}

FrameLoopNode FrameLoop::GetCurrentFrameLoop() {
    const FrameLoopState* loops = Running();
    if (loops == nullptr) return {};
    // A pending tree wins, so two rounds of get, edit and set within one frame build on each
    // other.
    return loops->pending ? *loops->pending : loops->loop;
}

void FrameLoop::SetFrameLoop(FrameLoopNode root) {
    if (FrameLoopState* loops = Running()) loops->pending = std::make_unique<FrameLoopNode>(std::move(root));
}

void FrameLoop::Run(const FrameLoopNode& node) {
    // The condition is tested before each pass, so a node can run zero times.
    if (!node.loopConditionFunction) return RunOnce(node);
    while (node.loopConditionFunction()) RunOnce(node);
}

int FrameLoop::CountNodes(const FrameLoopNode& node) {
    int count = 1;
    for (const FrameLoopNode& sub : node.subSystemList) count += CountNodes(sub);
    return count;
}

}  // namespace tolvan::engine
