#pragma once

// Where the mouth decal sits on the face, each value from 0 to 1.

#include <string>

namespace tolvan {

namespace engine {
class Renderer;
}
namespace protocol {
class MouthConfigModule;
}

class MouthConfig {
public:
    float mouthX01 = 0.0f;
    float mouthY01 = 0.0f;
    float mouthSize01 = 0.0f;
    float mouthRotation01 = 0.0f;

    MouthConfig() = default;
    MouthConfig(float mouthX01, float mouthY01, float mouthSize01, float mouthRotation01)
        : mouthX01(mouthX01), mouthY01(mouthY01), mouthSize01(mouthSize01), mouthRotation01(mouthRotation01) {}

    // Both genders share the centred mouth; every read is a new value.
    static MouthConfig MaleDefaultConfig() { return {0.5f, 0.5f, 0.5f, 0.5f}; }
    static MouthConfig FemaleDefaultConfig() { return {0.5f, 0.5f, 0.5f, 0.5f}; }

    protocol::MouthConfigModule ToMouthConfigModule() const;
    static MouthConfig FromMouthConfigModule(const protocol::MouthConfigModule& module);
    void ApplyConfigToUvtdMaterial(engine::Renderer& renderer) const;
    // "mouthX01: 0.5, mouthY01: 0.5, ..." for log lines.
    std::string ToString() const;

    bool operator==(const MouthConfig&) const = default;
};

}  // namespace tolvan
