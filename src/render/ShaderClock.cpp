/*
 * Samples the time since startup once per update, keeps it in Time and hands the same value to
 * shaders as `_CustomTime`, so code reading Time agrees with them.
 */
#include "render/ShaderClock.h"

#include "engine/app/Log.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

engine::Handle<ShaderClock> ShaderClock::Instance;
float ShaderClock::Time = 0.0f;

void ShaderClock::RegisterType() {
    engine::TypeRegistry::Register<ShaderClock>("Tolvan.ShaderClock").Base<engine::Component>();
}

float ShaderClock::GetTime() { return engine::Time::realtimeSinceStartup(); }

void ShaderClock::UpdateGlobalShaderTime() {
    Time = GetTime();
    engine::Shader::SetGlobalFloat("_CustomTime", Time);
}

void ShaderClock::Awake() {
    // A second clock only causes a warning; it still takes over Instance below, and both go on
    // updating.
    if (ShaderClock* other = Instance.Get(); other != nullptr && other != this)
        engine::Debug::LogWarning("ShaderClock: another clock already exists on " + other->gameObject()->name());
    Instance = this;
}

}  // namespace tolvan
