#pragma once

// A loaded scene, named by a small value (like a handle): copying it is free, and it reads as
// invalid once the scene is unloaded. The persistent scene ("DontDestroyOnLoad") holds what
// DontDestroyOnLoad moved there; it is never in the loaded list and never unloaded.

#include <string>
#include <vector>

namespace tolvan::engine {

class GameObject;

class Scene {
public:
    Scene() = default;

    // Still loaded (or the persistent scene).
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    // Empty for an invalid scene.
    const std::string& name() const;
    int handle() const { return handle_; }
    bool isPersistent() const;
    // Roots in order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

    bool operator==(const Scene&) const = default;

private:
    friend class SceneManager;
    friend class World;
    friend class GameObject;
    explicit Scene(int handle) : handle_(handle) {}
    int handle_ = 0;
};

}  // namespace tolvan::engine
