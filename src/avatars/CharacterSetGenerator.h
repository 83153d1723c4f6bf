#pragma once

// Authoring tools of the character templates: the generator that writes a model's part list
// and colour masks, and the mask combiner. They run in the authoring tools only; a template
// that carries them keeps their settings, and a running client leaves them alone.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class GameObject;
class Shader;
class Texture2D;
}
class SkinSwapper;

class BaseGenerator : public engine::Component {
public:
    ~BaseGenerator() override = 0;
};
inline BaseGenerator::~BaseGenerator() = default;

class CharacterSetGenerator : public BaseGenerator {
public:
    static void RegisterType();

    // Where the tool writes the part records it makes.
    static constexpr const char* DataFolder = "Assets/GameData/Customization";
    static constexpr const char* PART_SEPARATOR = "-";
    static constexpr const char* WORD_SEPARATOR = "_";

    engine::Handle<engine::GameObject> targetObject;
    engine::Handle<SkinSwapper> target;
    std::shared_ptr<engine::Shader> maskShader;
    bool maskGeneration = false;
};

class MaskCombiner : public BaseGenerator {
public:
    static void RegisterType();

    std::shared_ptr<engine::Texture2D> Diffuse;
    std::vector<std::shared_ptr<engine::Texture2D>> ColorMasks;
    std::string textureName = "test";
    std::shared_ptr<engine::Shader> maskShader;
};

}  // namespace tolvan
