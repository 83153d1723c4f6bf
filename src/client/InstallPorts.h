#pragma once

// The client's implementations of the interfaces through which the lower layers reach the
// higher ones (core/Port.h), installed once at start-up by InstallClient.

#include <string>
#include <vector>

namespace tolvan {

// Installs every port; a port left without an implementation stops the start-up
// (std::logic_error naming it).
void InstallPorts();

// The ports nothing is installed in, by interface name.
std::vector<std::string> MissingPorts();

}  // namespace tolvan
