/*
 * Turns JSON descriptions into meshes and materials. ReadMeshJson and ReadMaterialJson branch on
 * the kind of value and hand objects to ReadInlineMesh and MakeMaterial, which read optional keys
 * through FieldReader and report trouble to the ReadContext. An inline mesh is built anew on each
 * call, while materials go through a static table of weak pointers keyed by the dumped JSON.
 */
#include "engine/render/internal/RenderJson.h"

#include <map>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialReader.h"
#include "engine/render/MeshReader.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan::engine {

namespace {

using nlohmann::json;

constexpr const char* DefaultShader = "Standard";

// The result tells whether the key was present, not whether its value could be read. Callers use
// false to choose a fallback, such as computing normals.
template <typename T>
bool ReadList(const json& object, const char* key, std::vector<T>& out, ReadContext& context) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    FieldReader<std::vector<T>>::Read(out, *it, context);
    return true;
}

std::shared_ptr<Mesh> ReadInlineMesh(const json& j, ReadContext& context) {
    auto mesh = std::make_shared<Mesh>();
    if (auto it = j.find("name"); it != j.end()) FieldReader<std::string>::Read(mesh->name, *it, context);
    std::vector<Vector3> vertices;
    if (!ReadList(j, "vertices", vertices, context)) {
        context.Error("an inline mesh needs \"vertices\"");
        return nullptr;
    }
    mesh->SetVertices(std::move(vertices));
    std::vector<std::vector<int32_t>> subMeshes;
    // "triangles" wins when both keys are given and becomes the single sub-mesh 0. With neither
    // key the list stays empty and the mesh gets a sub-mesh count of 0.
    if (std::vector<int32_t> triangles; ReadList(j, "triangles", triangles, context)) {
        subMeshes.push_back(std::move(triangles));
    } else {
        ReadList(j, "subMeshes", subMeshes, context);
    }
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    // A refused sub-mesh is reported by its index, but the loop goes on and the mesh is still
    // returned with the others.
    for (std::size_t i = 0; i < subMeshes.size(); ++i)
        if (!mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i)))
            context.Error("sub-mesh " + std::to_string(i) + " of the mesh was refused");
    std::vector<Vector2> uv;
    if (ReadList(j, "uv", uv, context)) mesh->SetUVs(std::move(uv));
    // Handled after vertices and triangles, because RecalculateNormals works from both.
    std::vector<Vector3> normals;
    if (ReadList(j, "normals", normals, context)) mesh->SetNormals(std::move(normals));
    else mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// T is named by the caller and the setter deduced. A missing key is fine, and a value that is no
// object is an error that skips this group only, so the material is still made.
template <typename T, typename Set>
void ReadProperties(const json& object, const char* key, ReadContext& context, Set set) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_object()) {
        context.Error(std::string("material \"") + key + "\" must map property names to values");
        return;
    }
    for (const auto& [name, value] : it->items()) {
        // Starts from T{}, so the setter never sees an uninitialised value.
        T read{};
        FieldReader<T>::Read(read, value, context);
        set(name, read);
    }
}

std::shared_ptr<Material> MakeMaterial(const json& j, ReadContext& context) {
    // A bare string names the material, not the shader: "Crate" gives a material called Crate on
    // the default shader.
    if (j.is_string()) {
        auto material = std::make_shared<Material>(Shader::Find(DefaultShader));
        material->name = j.get<std::string>();
        return material;
    }
    std::string shader = DefaultShader;
    if (auto it = j.find("shader"); it != j.end()) FieldReader<std::string>::Read(shader, *it, context);
    // A missing key and an empty string both end up at the default shader.
    auto material = std::make_shared<Material>(shader.empty() ? Shader::Find(DefaultShader) : Shader::Find(shader));
    if (auto it = j.find("name"); it != j.end()) FieldReader<std::string>::Read(material->name, *it, context);
    if (std::vector<std::string> keywords; ReadList(j, "keywords", keywords, context))
        for (const auto& keyword : keywords) material->EnableKeyword(keyword);
    ReadProperties<float>(j, "floats", context, [&](const std::string& n, float v) { material->SetFloat(n, v); });
    ReadProperties<Color>(j, "colors", context, [&](const std::string& n, Color v) { material->SetColor(n, v); });
    ReadProperties<Vector4>(j, "vectors", context,
                            [&](const std::string& n, const Vector4& v) { material->SetVector(n, v); });
    // Read straight into the material's field, so an absent key keeps what the constructor set;
    // the render queue works the same way.
    if (auto it = j.find("enableInstancing"); it != j.end())
        FieldReader<bool>::Read(material->enableInstancing, *it, context);
    if (auto it = j.find("renderQueue"); it != j.end()) FieldReader<int>::Read(material->renderQueue, *it, context);
    return material;
}

}  // namespace

std::shared_ptr<Mesh> ReadMeshJson(const json& j, ReadContext& context) {
    if (j.is_null()) return nullptr;
    if (j.is_string()) {
        auto mesh = MeshLibrary::Get(j.get<std::string>());
        if (!mesh) context.Error("no built-in mesh \"" + j.get<std::string>() + "\"");
        return mesh;
    }
    if (!j.is_object()) {
        context.Error("expected a built-in mesh name or an inline mesh");
        return nullptr;
    }
    // Takes precedence over any inline keys beside it. The value goes through the same checks
    // again, so {"builtin": null} gives nullptr without an error.
    if (auto it = j.find("builtin"); it != j.end()) return ReadMeshJson(*it, context);
    return ReadInlineMesh(j, context);
}

std::shared_ptr<Material> ReadMaterialJson(const json& j, ReadContext& context) {
    if (j.is_null()) return nullptr;
    if (!j.is_string() && !j.is_object()) {
        context.Error("expected a material name or description");
        return nullptr;
    }
    // Weak pointers, so the table alone keeps no material alive.
    static std::map<std::string, std::weak_ptr<Material>> shared;
    // The dump sorts object keys, so their order in the source does not matter. Spelling does:
    // "Crate" and {"name": "Crate"} are two entries, as are 2 and 2.0.
    const std::string key = j.dump();
    if (auto it = shared.find(key); it != shared.end()) {
        if (auto material = it->second.lock()) return material;
    }
    // Reached on a miss or an expired entry only, so errors inside a description are reported when
    // it is built, not on later hits.
    auto material = MakeMaterial(j, context);
    // Forgotten descriptions are dropped as new ones come, so the table follows what is in use.
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    shared[key] = material;
    return material;
}

}  // namespace tolvan::engine

namespace tolvan::engine {

std::shared_ptr<Material> ReadMaterial(const nlohmann::json& json, ReadContext& context) {
    return ReadMaterialJson(json, context);
}

std::shared_ptr<Mesh> ReadMesh(const nlohmann::json& json, ReadContext& context) { return ReadMeshJson(json, context); }

}  // namespace tolvan::engine
