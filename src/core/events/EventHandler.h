#pragma once

#include "core/events/Delegate.h"
#include "core/events/EventPayload.h"

namespace tolvan {

// A handler of the event bus: takes the payload, returns nothing. Build it from
// (this, &Class::Method) so that the same expression unsubscribes it again; the method may
// take `const EventPayload&` or nothing. Typed listeners are built by EventListener<E>.
using EventHandler = Delegate<const EventPayload&>;

}  // namespace tolvan
