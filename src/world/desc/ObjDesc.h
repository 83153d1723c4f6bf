#pragma once

// The base of every design record. Records belong to the design database, which keeps
// them for the whole run; everyone else holds shared references and never copies one.

#include <cstdint>
#include <string>

namespace tolvan {

namespace engine {
class TypeInfo;
}

class ObjDesc {
public:
    virtual ~ObjDesc() = default;

    int32_t id = 0;
    std::string locaName;
    std::string locaNamePlural;
    std::string SourceSheetName;
    // The record's asset name (its asset path's file name without the extension); the
    // design database sets it when it loads the record. Travel tracking reports scene
    // groups by it.
    std::string name;

    const std::string& descName() const { return name; }
    void descName(std::string newName) { name = std::move(newName); }

    virtual std::string LocaDescription() const { return {}; }
    virtual std::string LocaSourceDescription() const { return {}; }
    virtual bool SupportsPlural() const { return false; }
    // The registered name of the view class that shows an object of this record in a
    // scene ("Tolvan.FarmerView"); empty for none.
    virtual std::string ViewType() const { return {}; }

    // Called once when the design database has loaded the record, so design data that
    // would mislead the record's own operations is reported where it came in.
    virtual void CheckLoaded() const {}
};

}  // namespace tolvan
