#pragma once

// Per-renderer overrides of material properties, kept on the renderer (renderer-wide or for
// one material index) without touching the shared materials. Setting a block on a renderer
// copies it; a later change to the block reaches the renderer only when it is set again.

#include <memory>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/internal/PropertyTable.h"

namespace tolvan::engine {

class Texture;

class MaterialPropertyBlock {
public:
    bool isEmpty() const { return properties_.empty(); }
    void Clear() { properties_.Clear(); }
    bool HasProperty(std::string_view name) const { return properties_.Has(Shader::PropertyToID(name)); }

    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { properties_.floats[id] = value; }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return PropertyTable::Get(properties_.floats, id, 0.0f); }

    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& value) { properties_.colors[id] = value; }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return PropertyTable::Get(properties_.colors, id, Color(0, 0, 0, 0)); }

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

private:
    PropertyTable properties_;
};

}  // namespace tolvan::engine
