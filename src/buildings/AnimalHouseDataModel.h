#pragma once

// The animal house's data: which companions its selection window offers, and whether an
// unlocked companion has not been seen yet.

#include <memory>
#include <string>
#include <vector>

#include "buildings/UiBuildingDataModel.h"

namespace tolvan {

class CompanionDesc;

class AnimalHouseDataModel : public UiBuildingDataModel {
public:
    static constexpr const char* TypeName = "Tolvan.AnimalHouseDataModel";

    std::string ViewType() const override { return "CompanionSelectionUi"; }
    // Every companion in database order; in the game only those unlocked or owned.
    std::vector<std::shared_ptr<CompanionDesc>> GetData(DesignDB& designDb) const;
    bool HasNewContent(const DesignDB& designDb) override;
};

}  // namespace tolvan
