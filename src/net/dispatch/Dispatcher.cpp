/*
 * Runs the handler of the module's exact class at once; a null module or a class without a handler
 * is dropped silently.
 */
#include "net/dispatch/Dispatcher.h"

namespace tolvan {

void Dispatcher::Dispatch(ModulePtr module) {
    if (!module) return;
    auto it = handlers.find(&module->getClassInfo());
    if (it != handlers.end()) it->second(*module);
}

}  // namespace tolvan
