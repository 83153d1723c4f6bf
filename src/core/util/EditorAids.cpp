/*
 * Reads an object's name only to see whether the access throws, and logs the caller's message if
 * so.
 */
#include "core/util/EditorAids.h"

#include <exception>
#include <string>

#include "engine/app/Log.h"

namespace tolvan {

void MissingScriptChecker::Check(const engine::Handle<engine::Object>& object, std::string_view errorMessage) {
    try {
        (void)object->name();
    } catch (const std::exception&) {
        engine::Debug::LogError(std::string(errorMessage));
    }
}

}  // namespace tolvan
