/*
 * Holds a shader with the keywords and property values set on it. Scale and offset of a texture
 * share one Vector4 per property id, so each of their setters reads the stored value first and
 * writes both halves back.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace tolvan::engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    // The name is taken only here; a later SetShader leaves it as it is.
    if (shader_) name = shader_->name();
}

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps keywords unique; one that is disabled and enabled again moves to the end.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), keyword), keywords_.end());
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

Vector4 Material::ScaleOffset(int id) const {
    return PropertyTable::Get(properties_.textureScaleOffsets, id, Vector4(1, 1, 0, 0));
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const Vector4 so = ScaleOffset(Shader::PropertyToID(name));
    return Vector2(so.x, so.y);
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    const int id = Shader::PropertyToID(name);
    const Vector4 so = ScaleOffset(id);
    // On an untouched texture, a scale of (2, 3) is stored as (2, 3, 0, 0), so the offset stays at
    // its default.
    properties_.textureScaleOffsets[id] = Vector4(scale.x, scale.y, so.z, so.w);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Vector4 so = ScaleOffset(Shader::PropertyToID(name));
    return Vector2(so.z, so.w);
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    const int id = Shader::PropertyToID(name);
    const Vector4 so = ScaleOffset(id);
    properties_.textureScaleOffsets[id] = Vector4(so.x, so.y, offset.x, offset.y);
}

// Replaces rather than merges: keywords and values that only this material had are gone. The name,
// render queue and instancing flag stay.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    keywords_ = other.keywords_;
    properties_ = other.properties_;
}

int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

}  // namespace tolvan::engine
