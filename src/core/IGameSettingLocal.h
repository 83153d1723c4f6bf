#pragma once

// What GameSettings needs of every setting, whatever its value type.

#include <any>
#include <cstdint>
#include <typeindex>

namespace tolvan {

class IGameSettingLocal {
public:
    virtual ~IGameSettingLocal() = default;

    virtual void LoadFromPlayerPref(std::int64_t playerId) = 0;
    virtual std::type_index SettingType() const = 0;
    // `value` must hold the setting's own type (a programming error otherwise:
    // std::bad_any_cast).
    virtual void ChangeSettingNonGeneric(const std::any& value, bool save, bool applySetting) = 0;
    virtual std::any GetCurrentSettingNonGeneric() const = 0;
};

}  // namespace tolvan
