#pragma once

// The first scene of the client. Its start-up object is where the start-up component goes:
// it is the first root of the first scene, so its components wake before anything else.

namespace tolvan {

namespace engine {
class GameObject;
class Player;
}  // namespace engine

inline constexpr const char* FirstSceneName = "Start";
inline constexpr const char* StartUpObjectName = "Kickstart";
// Under the start-up object: analytics, attribution, notifications, the frame-rate measure.
inline constexpr const char* ServicesObjectName = "Services";

void AddServices(engine::GameObject* startUp);
// The developer console overlay with its commands, and the start-up component that hides it.
void AddDeveloperConsole(engine::GameObject* startUp);

// Creates the first scene and its start-up object (with the window manager it keeps) from
// the start scene's data, or in code when the data has none; returns that object.
engine::GameObject* BuildFirstScene(engine::Player& player);

}  // namespace tolvan
