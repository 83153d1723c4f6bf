#pragma once

// The start-up component of the first scene. When it wakes it installs the client's log
// filter, builds the registry (first use of Game), applies the saved graphics quality,
// forwards error and exception log entries to analytics, caps the frame time step,
// creates the front end and keeps its object alive across scene loads. Every component
// that uses the front end or the registry's scene fields relies on it having run.
//
// Attach it as the first component of the first scene's first object:
//   Kickstart::RegisterType();
//   auto* kickstart = object->AddComponent<Kickstart>();   // Awake runs here
// Set `VisualDB` before the object is activated when it comes from elsewhere than the
// template ("Tolvan.Kickstart").

#include <memory>
#include <optional>
#include <string>

#include "core/GraphicsQualities.h"
#include "engine/app/Log.h"
#include "engine/scene/Component.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

class Kickstart : public engine::Component {
public:
    static constexpr float MaximumFrameTimeStep = 0.2f;
    // The value of the template field "VisualDB" that loads VisualDB::LoadFromContent().
    static constexpr const char* VisualDBFromContent = "Content";

    // Registers the component type "Tolvan.Kickstart" (once; later calls do nothing).
    static void RegisterType();

    // The visual configuration handed to the front end.
    std::shared_ptr<::tolvan::VisualDB> VisualDB;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The engine log callback: errors and assertions become log events, exceptions
    // exception events; warnings and plain lines are not reported.
    static void LogMessageRecieved(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    // Target frame rate of a graphics quality: Low 15, Medium 30, High 60; none for any
    // other value, which leaves the frame rate as it is.
    static std::optional<int> TargetFrameRateOf(GraphicsQualities quality);

private:
    int logCallbackId = 0;
};

}  // namespace tolvan
