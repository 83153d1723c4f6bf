#pragma once

// Shaders are names only: nothing compiles or runs them. Shader::Find makes a shader for any
// non-empty name the first time and hands back the same one after, so materials compare
// their shaders by identity. Property names map to ids that stay the same for the whole
// run; the global properties are what every material would see where it sets nothing itself.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace tolvan::engine {

class Texture;

class Shader {
public:
    const std::string& name() const { return name_; }

    // The shader of that name; nullptr (and an error) for an empty name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Ids are handed out in first-use order, so one name always gives one id.
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never handed out.
    static const std::string& IdToProperty(int id);

    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static void SetGlobalFloat(int id, float value);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static float GetGlobalFloat(int id);
    static void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalColor(PropertyToID(name), value); }
    static void SetGlobalColor(int id, const Color& value);
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    static Color GetGlobalColor(int id);
    static void SetGlobalVector(std::string_view name, const Vector4& value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    static void SetGlobalVector(int id, const Vector4& value);
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static Vector4 GetGlobalVector(int id);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetGlobalTexture(PropertyToID(name), std::move(value));
    }
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> value);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name) {
        return GetGlobalTexture(PropertyToID(name));
    }
    static std::shared_ptr<Texture> GetGlobalTexture(int id);
    // Forgets every global value (the names keep their ids).
    static void ClearGlobals();

    explicit Shader(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace tolvan::engine
