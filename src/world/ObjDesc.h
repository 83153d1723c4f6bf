#pragma once

// The base of every design record. Records belong to the design database, which keeps
// them for the whole run; everyone else holds shared references and never copies one.

#include <cstdint>
#include <string>

namespace tolvan {

class ObjDesc {
public:
    virtual ~ObjDesc() = default;

    int32_t id = 0;
    std::string locaName;
    std::string locaNamePlural;
    std::string SourceSheetName;
    // The asset name of the record; travel tracking reports scene groups by it.
    std::string name;

    virtual std::string LocaDescription() const { return {}; }
    virtual std::string LocaSourceDescription() const { return {}; }
    virtual bool SupportsPlural() const { return false; }
    // The registered name of the view class that shows an object of this record in a
    // scene ("Tolvan.FarmerView"); empty for none.
    virtual std::string ViewType() const { return {}; }
};

}  // namespace tolvan
