#pragma once

namespace tolvan {

// Connects the client's parts to the registry before anything uses it: the construction
// of the managers and the travel. The executable calls it first thing; so do the test and
// benchmark mains. Calling it again is harmless.
void InstallClient();

}  // namespace tolvan
