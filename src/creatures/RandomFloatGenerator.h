#pragma once

// Feeds a creature's animator random floats by well-known parameter names: "_randomStatic"
// once per animator, "_randomSeed" and "_offsetRandomSeed" on every entry. Parameters the
// animator lacks are left alone.

#include <cstdint>

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class RandomFloatGenerator : public engine::StateMachineBehaviour {
public:
    static const std::int32_t RandomSeedHash;
    static const std::int32_t OffsetRandomSeedHash;
    static const std::int32_t RandomStaticHash;

    float _randomStaticMin = 0.0f;
    float _randomStaticMax = 1.0f;
    float _randomSeedMin = 0.0f;
    float _randomSeedMax = 1.0f;
    float _offsetRandomSeedRange = 1.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    bool hasRandomSeedHash = false;
    bool hasRandomOffsetSeedHash = false;
    bool isInitialized = false;
};

}  // namespace tolvan
