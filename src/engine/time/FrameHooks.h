#pragma once

// Plugs the UI toolkit, navigation, animators and tweens into the running Player's frame phases:
//   Input      touches become current, then the event system routes them
//   RigidBody  the fixed steps of the rigid-body world that the frame's game time holds
//   Routines   tweens advance (game time), audio sources advance (real time)
//   Animation  navigation obstacles carve and agents move, then animators and clip players advance
//   Render     canvases follow the screen, marked layouts rebuild, culling groups evaluate,
//              the enabled cameras render (their hooks and command buffers, A15)
//   EndOfFrame the UI presenter prints what changed (when enabled)
// EnsureInstalled() does it once per Player; canvases, event systems, animators, tweens and
// injected input call it, so a scene works without set-up. Install() is the explicit form.

namespace tolvan::engine {

class Player;

class FrameHooks {
public:
    // On Player::Current(), if it has not got them yet; nothing without a player.
    static void EnsureInstalled();
    static void Install(Player& player);
};

}  // namespace tolvan::engine
