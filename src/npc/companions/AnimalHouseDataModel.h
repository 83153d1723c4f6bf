#pragma once

// The data behind the animal house: which companions its selection window offers and
// whether a companion the player may now buy has not been looked at yet.

#include <memory>
#include <string>
#include <vector>

#include "buildings/UiBuildingDataModel.h"

namespace tolvan {

class CompanionDesc;
class DesignDB;

class AnimalHouseDataModel : public UiBuildingDataModel {
public:
    static constexpr const char* TypeName = "Tolvan.AnimalHouseDataModel";

    std::string ViewType() const override { return "CompanionSelectionUi"; }
    // Every companion record in database order; in the game only the unlocked and the owned
    // ones (an owned companion stays offered after its unlock is gone).
    std::vector<std::shared_ptr<CompanionDesc>> GetData(DesignDB& designDb) const;
    bool HasNewContent(const DesignDB& designDb) override;

    static void RegisterKind();
};

}  // namespace tolvan
