/*
 * Forwards to ReadAnimationClip, which keeps internal/ClipJson.h out of the callers' includes.
 */
#include "engine/animation/ClipReader.h"

#include "engine/animation/internal/ClipJson.h"

namespace tolvan::engine {

AnimationClipRef ReadClip(const nlohmann::json& json, const char* owner) { return ReadAnimationClip(json, owner); }

}  // namespace tolvan::engine
