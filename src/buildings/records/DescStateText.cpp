/*
 * Parses the text, looks up the reflected type of the state and lets that type fill the record,
 * which stays untouched unless both earlier steps succeed.
 */
#include "buildings/records/DescStateText.h"

#include <nlohmann/json.hpp>
#include <typeindex>

#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

bool ReadDescStateText(DescState& state, const std::string& text, const std::string& where) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check turns into a logged failure.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Debug::LogErrorFormat("{}: the state text is not a JSON object: {}", where, text);
        return false;
    }
    // A failure here makes ParseDescStateText drop its new record and return null.
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(state)));
    if (type == nullptr || !type->isRegistered()) {
        engine::Debug::LogErrorFormat("{}: its state class is not registered; the state text is not read", where);
        return false;
    }
    engine::ReadContext context;
    context.where = where + " state";
    type->ReadFields(&state, parsed, context);
    return true;
}

}  // namespace tolvan
