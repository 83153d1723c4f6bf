#pragma once

// A material: a shader by name, enabled keywords and typed property values. Nothing draws
// with it; the values are what the game set, read back exactly. A property exists once it has
// been set (of any kind). A copy (copy constructor or Material(const Material&)) owns its own
// values: changing one never changes the other. Materials are shared as
// std::shared_ptr<Material>; a renderer's per-renderer copy is made with the copy constructor.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/internal/PropertyTable.h"

namespace tolvan::engine {

class Texture;

class Material {
public:
    std::string name;
    bool enableInstancing = false;
    // -1: the shader's own queue.
    int renderQueue = -1;

    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    // By shader name (Shader::Find).
    explicit Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // In the order they were first enabled.
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const { return properties_.Has(id); }

    // Reading a property that was never set gives 0, clear black, the zero vector or no texture.
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { properties_.floats[id] = value; }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return PropertyTable::Get(properties_.floats, id, 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& value) { properties_.colors[id] = value; }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return PropertyTable::Get(properties_.colors, id, Color(0, 0, 0, 0)); }
    // "_Color".
    Color color() const { return GetColor(ColorId()); }
    void SetColor(const Color& value) { SetColor(ColorId(), value); }

    void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
    void SetVector(int id, const Vector4& value) { properties_.vectors[id] = value; }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const { return PropertyTable::Get(properties_.vectors, id, Vector4::zero); }

    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetTexture(Shader::PropertyToID(name), std::move(value));
    }
    void SetTexture(int id, std::shared_ptr<Texture> value) { properties_.textures[id] = std::move(value); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    std::shared_ptr<Texture> GetTexture(int id) const { return PropertyTable::Get(properties_.textures, id, {}); }
    // "_MainTex".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture(MainTexId(), std::move(value)); }

    // Scale (1, 1) and offset (0, 0) until set.
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);

    // Every property and keyword of `other` (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    static int ColorId();
    static int MainTexId();
    Vector4 ScaleOffset(int id) const;

    std::shared_ptr<Shader> shader_;
    std::vector<std::string> keywords_;
    PropertyTable properties_;
};

}  // namespace tolvan::engine
