#pragma once

// The data behind a UI building that tells whether it has something new to show (animal
// houses, wardrobes). A desc names its kind by a registered name; only kinds compiled into
// the client can be named, so downloaded design data never chooses what is constructed.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tolvan {

class DesignDB;

class UiBuildingDataModel {
public:
    using Factory = std::function<std::unique_ptr<UiBuildingDataModel>()>;

    virtual ~UiBuildingDataModel() = default;

    virtual std::string ViewType() const = 0;
    virtual bool HasNewContent(const DesignDB& /*designDb*/) { return false; }
    virtual bool NewContentSeen() { return false; }

    // Adds a kind under its full name ("Tolvan.AnimalHouseDataModel"); a second kind under
    // one name replaces the first.
    static void RegisterKind(const std::string& typeName, Factory factory);
    static void UnregisterKind(const std::string& typeName);
    // A new model of the named kind; none, with an error naming the desc, when the name is
    // empty or names no registered kind.
    static std::unique_ptr<UiBuildingDataModel> Create(const std::string& typeName, const std::string& descName);

private:
    static std::map<std::string, Factory, std::less<>>& Kinds();
};

}  // namespace tolvan
