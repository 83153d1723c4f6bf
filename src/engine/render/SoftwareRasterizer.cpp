/*
 * Projects the vertices of each mesh once, then fills its triangles one by one into the colour and
 * depth buffers of a Frame, and hands the finished picture to the target in a single WritePixels
 * call. Render does the culling, transforms and lighting; DrawTriangle works on pixels and depths
 * alone and limits itself to the frame. Triangles are not sorted, since the depth test decides
 * which surface stays in front.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine {

// Buffers of one Render call, stored row by row: pixel (x, y) is at y * width + x in both.
struct SoftwareRasterizer::Frame {
    int width = 1;
    int height = 1;
    std::vector<Color32> pixels;
    std::vector<float> depth;
};

namespace {

// Light that faces the camera fully keeps the colour; a triangle seen edge-on keeps this much,
// so silhouettes still read as drawn.
constexpr float Ambient = 0.35f;

// Adding 0.5 rounds to the nearest step instead of truncating: 0.5 gives 127.5 + 0.5 = 128. The
// clamp comes first, so a value above 1 ends at 255.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color BaseColor(const MeshRenderer& renderer) {
    // A colour set on the first slot or on the whole renderer (a tinted part) wins over its
    // material's, as it would on a device.
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, 0);
    if (block.HasProperty("_Color")) return block.GetColor("_Color");
    renderer.GetPropertyBlock(block);
    if (block.HasProperty("_Color")) return block.GetColor("_Color");
    const auto material = renderer.sharedMaterial();
    if (!material || !material->HasProperty("_Color")) return Color::white;
    return material->color();
}

// Screen position in pixels (x, y) and depth 0..1 (z); nothing when outside the clip volume.
bool ToScreen(const glm::mat4& clipFromLocal, const Vector3& local, int width, int height, Vector3& out) {
    const glm::vec4 clip = clipFromLocal * glm::vec4(local.x, local.y, local.z, 1.0f);
    // Tested before the divide, which needs a positive w; the negated comparison also turns away
    // NaN. Points beyond the sides of the view still pass, as DrawTriangle cuts its loops to the
    // frame.
    if (!(clip.w > 0.0f) || clip.z < -clip.w || clip.z > clip.w) return false;
    const float x = clip.x / clip.w, y = clip.y / clip.w, z = clip.z / clip.w;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    // Maps -1..1 to 0..size: in a frame 200 pixels wide, x = 0.5 lands at 150 and x = -1 at 0.
    out = Vector3((x * 0.5f + 0.5f) * static_cast<float>(width), (y * 0.5f + 0.5f) * static_cast<float>(height),
                  z * 0.5f + 0.5f);
    return true;
}

}  // namespace

void SoftwareRasterizer::Render(const Camera& camera, RenderTexture& target) {
    Frame frame;
    frame.width = target.width();
    frame.height = target.height();
    const std::size_t count = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
    frame.pixels.assign(count, camera.backgroundColor.ToColor32());
    frame.depth.assign(count, std::numeric_limits<float>::infinity());

    const Matrix4x4 clipFromWorld = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const glm::vec3 toCamera = -camera.forward();
    std::vector<Vector3> screen;
    std::vector<glm::vec3> world;
    std::vector<char> visible;
    for (MeshRenderer* renderer : GameObject::FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled() || (camera.cullingMask & (1 << renderer->layer())) == 0) continue;
        const Mesh* mesh = renderer->mesh();
        if (!mesh || !mesh->HasUsableTriangles()) continue;
        const Matrix4x4 worldFromLocal = renderer->transform()->localToWorldMatrix();
        const glm::mat4 clipFromLocal = clipFromWorld * worldFromLocal;
        // Looked up once per renderer, so all its sub-meshes share one base colour.
        const Color base = BaseColor(*renderer);
        const auto& vertices = mesh->vertices();
        screen.resize(vertices.size());
        world.resize(vertices.size());
        visible.resize(vertices.size());
        const glm::mat4& toWorld = worldFromLocal;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            visible[i] = ToScreen(clipFromLocal, vertices[i], frame.width, frame.height, screen[i]);
            world[i] = glm::vec3(toWorld * glm::vec4(vertices[i].x, vertices[i].y, vertices[i].z, 1.0f));
        }
        for (int subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh) {
            const std::vector<int32_t>& triangles = mesh->GetTriangles(subMesh);
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                const auto ia = static_cast<std::size_t>(triangles[t]), ib = static_cast<std::size_t>(triangles[t + 1]),
                           ic = static_cast<std::size_t>(triangles[t + 2]);
                if (!visible[ia] || !visible[ib] || !visible[ic]) continue;
                // Taken from world positions, so scale and rotation count in the lighting. The
                // cross product is not of unit length, hence the division below; a triangle
                // without area gets facing 0 instead of a division by zero.
                const glm::vec3 normal = glm::cross(world[ib] - world[ia], world[ic] - world[ia]);
                const float length = glm::length(normal);
                const float facing = length > 0.0f ? std::abs(glm::dot(normal, toCamera)) / length : 0.0f;
                // Runs from 0.35 edge-on to 1 face-on: facing 0.5 gives 0.35 + 0.65 * 0.5 = 0.675.
                const float light = Ambient + (1.0f - Ambient) * facing;
                const Color32 color(Channel(base.r * light), Channel(base.g * light), Channel(base.b * light), 255);
                DrawTriangle(frame, screen[ia], screen[ib], screen[ic], color);
            }
        }
    }
    target.WritePixels(std::move(frame.pixels));
}

void SoftwareRasterizer::DrawTriangle(Frame& frame, const Vector3& a, const Vector3& b, const Vector3& c,
                                      Color32 color) {
    // Twice the signed area, with the sign set by the winding. The weights are divided by it, so
    // zero is turned away next.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0.0f || !std::isfinite(area)) return;
    // Pixel centres (x + 0.5, y + 0.5) inside the triangle's box.
    const int minX = std::max(0, static_cast<int>(std::ceil(std::min({a.x, b.x, c.x}) - 0.5f)));
    // Corners from x = 2.3 to 4.6 give ceil(1.8) = 2 to floor(4.1) = 4, the pixels with centres
    // 2.5, 3.5 and 4.5. The clamp to the frame keeps the loop's indices inside the buffers.
    const int maxX = std::min(frame.width - 1, static_cast<int>(std::floor(std::max({a.x, b.x, c.x}) - 0.5f)));
    const int minY = std::max(0, static_cast<int>(std::ceil(std::min({a.y, b.y, c.y}) - 0.5f)));
    const int maxY = std::min(frame.height - 1, static_cast<int>(std::floor(std::max({a.y, b.y, c.y}) - 0.5f)));
    if (minX > maxX || minY > maxY) return;
    const float inv = 1.0f / area;
    // Barycentric weights of a and b (signed by the winding, so both faces fill) and the
    // depth, each stepped along x and y instead of being formed anew per pixel.
    const float w0dx = (b.y - c.y) * inv, w0dy = (c.x - b.x) * inv;
    const float w1dx = (c.y - a.y) * inv, w1dy = (a.x - c.x) * inv;
    // Depth after the divide by w changes linearly across the screen, so the plain weights
    // interpolate it without a perspective correction.
    const float za = a.z - c.z, zb = b.z - c.z;
    const float px = static_cast<float>(minX) + 0.5f, py = static_cast<float>(minY) + 0.5f;
    float w0row = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) * inv;
    float w1row = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) * inv;
    for (int y = minY; y <= maxY; ++y, w0row += w0dy, w1row += w1dy) {
        float w0 = w0row, w1 = w1row;
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width);
        for (int x = minX; x <= maxX; ++x, w0 += w0dx, w1 += w1dx) {
            // The weight of c is 1 - w0 - w1, which the last test keeps from being negative.
            // Centres exactly on an edge count as inside.
            if (w0 < 0.0f || w1 < 0.0f || w0 + w1 > 1.0f) continue;
            const float z = c.z + w0 * za + w1 * zb;
            const std::size_t index = row + static_cast<std::size_t>(x);
            // At equal depth the triangle drawn first keeps the pixel.
            if (z >= frame.depth[index]) continue;
            frame.depth[index] = z;
            frame.pixels[index] = color;
        }
    }
}

}  // namespace tolvan::engine
