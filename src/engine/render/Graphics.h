#pragma once

// Graphics: immediate drawing outside command buffers, for image effects. Nothing is drawn:
// each blit is recorded (source, destination, material, pass and the frame), the latest
// MaxRecordedBlits of them, so tests and tools read what an effect did.

#include <cstddef>
#include <memory>
#include <vector>

namespace tolvan::engine {

class Material;
class RenderTexture;

struct BlitRecord {
    const RenderTexture* source = nullptr;
    const RenderTexture* destination = nullptr;  // nullptr: the screen
    std::shared_ptr<Material> material;
    int pass = -1;
    int frame = 0;
};

class Graphics {
public:
    static constexpr std::size_t MaxRecordedBlits = 256;

    static void Blit(const RenderTexture* source, const RenderTexture* destination,
                     std::shared_ptr<Material> material = nullptr, int pass = -1);
    static const std::vector<BlitRecord>& blits();
    static void ClearBlits();
};

}  // namespace tolvan::engine
