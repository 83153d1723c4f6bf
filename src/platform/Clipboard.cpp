/*
 * Keeps one process-wide clipboard that Current creates in memory on first need; Use destroys the
 * previous one, so references to it dangle.
 */
#include "platform/Clipboard.h"

#include <utility>

namespace tolvan::platform {

namespace {
std::unique_ptr<Clipboard>& Slot() {
    static std::unique_ptr<Clipboard> clipboard;
    return clipboard;
}
}  // namespace

Clipboard& Clipboard::Current() {
    if (!Slot()) Slot() = std::make_unique<MemoryClipboard>();
    return *Slot();
}

void Clipboard::Use(std::unique_ptr<Clipboard> clipboard) { Slot() = std::move(clipboard); }

}  // namespace tolvan::platform
