#pragma once

// Where the eye decal sits on the face, each value from 0 to 1.

namespace tolvan {

namespace engine {
class Renderer;
}
namespace protocol {
class EyeConfigModule;
}

class EyeConfig {
public:
    float eyeDistance01 = 0.0f;
    float eyeHeight01 = 0.0f;
    float eyeSize01 = 0.0f;
    float eyeRotation01 = 0.0f;

    EyeConfig() = default;
    EyeConfig(float eyeDistance01, float eyeHeight01, float eyeSize01, float eyeRotation01)
        : eyeDistance01(eyeDistance01), eyeHeight01(eyeHeight01), eyeSize01(eyeSize01), eyeRotation01(eyeRotation01) {}

    // Every read is a new value, so changing one never changes the next.
    static EyeConfig MaleDefaultConfig() { return {0.694f, 0.225f, 0.57f, 0.5f}; }
    static EyeConfig FemaleDefaultConfig() { return {0.446f, 0.208f, 0.57f, 0.5f}; }

    protocol::EyeConfigModule ToEyeConfigModule() const;
    static EyeConfig FromEyeConfigModule(const protocol::EyeConfigModule& module);
    // The renderer's whole renderer-wide override set becomes these four values.
    void ApplyConfigToUvtdMaterial(engine::Renderer& renderer) const;

    bool operator==(const EyeConfig&) const = default;
};

}  // namespace tolvan
