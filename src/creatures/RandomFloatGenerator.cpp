/*
 * Writes random floats into an animator whenever the state is entered. The first entry also checks
 * which of the three parameters exist, and the instance keeps the answers for the two that later
 * entries write.
 */
#include "creatures/RandomFloatGenerator.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace tolvan {

const std::int32_t RandomFloatGenerator::RandomSeedHash = engine::Animator::StringToHash("_randomSeed");
const std::int32_t RandomFloatGenerator::OffsetRandomSeedHash = engine::Animator::StringToHash("_offsetRandomSeed");
const std::int32_t RandomFloatGenerator::RandomStaticHash = engine::Animator::StringToHash("_randomStatic");

void RandomFloatGenerator::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                        int /*layerIndex*/) {
    // Done on the first entry only, so the static value is drawn once; an empty or reversed range
    // leaves that parameter untouched.
    if (!isInitialized) {
        isInitialized = true;
        hasRandomSeedHash = animator.HasParameter(RandomSeedHash);
        hasRandomOffsetSeedHash = animator.HasParameter(OffsetRandomSeedHash);
        if (animator.HasParameter(RandomStaticHash) && _randomStaticMin < _randomStaticMax)
            animator.SetFloat(RandomStaticHash, engine::Random::Range(_randomStaticMin, _randomStaticMax));
    }
    if (hasRandomSeedHash) animator.SetFloat(RandomSeedHash, engine::Random::Range(_randomSeedMin, _randomSeedMax));
    if (hasRandomOffsetSeedHash) {
        // A range of 1 gives a half of 0.5, so the draw runs from 0.5 to 1.5, centred on 1.
        const float half = _offsetRandomSeedRange / 2.0f;
        animator.SetFloat(OffsetRandomSeedHash, engine::Random::Range(1.0f - half, 1.0f + half));
    }
}

}  // namespace tolvan
