/*
 * Gives a UI image a material of its own in Awake and writes the two public fields into it on each
 * Update, so changing a field is enough to move the texture.
 */
#include "render/MaterialExposer.h"

#include <numbers>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace tolvan {

void MaterialExposer::RegisterType() {
    engine::TypeRegistry::Register<MaterialExposer>("Tolvan.MaterialExposer")
        .Base<engine::Component>()
        .Field("_UVRotation", &MaterialExposer::_UVRotation)
        .Field("_UVOffset", &MaterialExposer::_UVOffset);
}

void MaterialExposer::Awake() {
    engine::Image* image = gameObject()->GetComponent<engine::Image>();
    if (image == nullptr) return;
    // Copying an existing instance keeps its shader and properties, while anything else that uses
    // that instance is not moved along.
    if (image->materialInstance) {
        material = std::make_shared<engine::Material>(image->materialInstance->shader());
        material->CopyPropertiesFromMaterial(*image->materialInstance);
    } else {
        material = std::make_shared<engine::Material>(image->MaterialName());
    }
    // The image and this component share one material, which is how the writes in Update reach the
    // image.
    image->materialInstance = material;
}

void MaterialExposer::Update() {
    // Awake leaves this empty when the object has no image.
    if (!material) return;
    // The offset fills only x and y of the vector; the rotation goes out in radians, so 90 degrees
    // becomes about -1.571.
    material->SetVector("_UVOffset", {_UVOffset.x, _UVOffset.y, 0.0f, 0.0f});
    // The shader turns the other way round.
    material->SetFloat("_UVRotation", -_UVRotation * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace tolvan
