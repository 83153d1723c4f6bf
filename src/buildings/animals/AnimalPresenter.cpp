/*
 * Builds a one-line text about the animal buildings in the scene and hands the function that
 * builds it to the UI presenter under the key "animals". Nothing is cached: each call of Summary
 * searches the scene again.
 */
#include "buildings/animals/AnimalPresenter.h"

#include <fmt/format.h>

#include "buildings/animals/InstantCraftingBuildingAnimalBehavior.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPresenter.h"

namespace tolvan {

namespace {

// Cuts the name from "(Clone)" onwards, so "CowShed(Clone)7" becomes "CowShed"; a name without it
// is kept whole.
std::string BuildingName(const engine::GameObject& building) {
    std::string name = building.name();
    if (const std::size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    return name;
}

}  // namespace

std::string AnimalPresenter::Summary() {
    std::string text;
    for (const auto* building : engine::GameObject::FindObjectsOfType<InstantCraftingBuildingAnimalBehavior>()) {
        const auto& animals = building->AttachedAnimals();
        if (animals.empty()) continue;
        int feeding = 0;
        for (const InstantCraftingAnimal& animal : animals)
            if (animal.State == CraftingBuildingAnimalState::Feeding) ++feeding;
        if (!text.empty()) text += "; ";
        // Roaming is whatever isn't feeding: 5 animals with 2 at the feeder give 3 roaming.
        text += fmt::format("{}: {} animals, {} eating at the feeder, {} roaming", BuildingName(*building->gameObject()),
                            animals.size(), feeding, static_cast<int>(animals.size()) - feeding);
    }
    return text;
}

void AnimalPresenter::Install() { engine::UiPresenter::SetSummary("animals", &AnimalPresenter::Summary); }

}  // namespace tolvan
