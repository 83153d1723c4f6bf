#pragma once

// A note on a state of an animation state machine, for whoever edits the controller; it
// does nothing while the state plays.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class StateMachineCommentComponent : public engine::StateMachineBehaviour {
public:
    static void RegisterType();

    std::string CommentText;
};

}  // namespace tolvan
