/*
 * Defers a callback by one frame, using a throwaway object whose component hosts the waiting
 * routine.
 */
#include "core/util/ScriptingUtils.h"

#include <utility>

#include "core/util/ExtensionMethods.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"

namespace tolvan {

namespace {

// Both parameters are held by the suspended routine, so the action outlives the InvokeNextFrame
// call that passed it.
engine::Routine RunNextFrame(engine::GameObject* shell, std::function<void()> action) {
    co_await engine::NextFrame{};
    ExtensionMethods::Call(action);
    // The shell hosts this routine, so it goes last, after the action has run.
    if (engine::Application::IsPlaying()) {
        engine::Object::Destroy(shell);
    } else {
        engine::Object::DestroyImmediate(shell);
    }
}

}  // namespace

void ScriptingUtils::InvokeNextFrame(std::function<void()> action) {
    engine::GameObject* shell = engine::GameObject::Create("CoroutineShell");
    DelayHost* host = shell->AddComponent<DelayHost>();
    host->StartCoroutine(RunNextFrame(shell, std::move(action)));
}

}  // namespace tolvan
