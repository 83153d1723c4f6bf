#include "core/util/ScriptingUtils.h"

#include <utility>

#include "core/util/ExtensionMethods.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace tolvan {

namespace {

engine::Routine RunNextFrame(engine::GameObject* shell, std::function<void()> action) {
    co_await engine::NextFrame{};
    ExtensionMethods::Call(action);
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
