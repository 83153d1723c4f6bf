#pragma once

// Puts a test's own implementation of a port interface in for one scope and puts back the
// one it replaced (the client's, which the test main installs).

namespace tolvan::testing {

template <typename Interface>
class ScopedPort {
public:
    explicit ScopedPort(Interface* replacement) : replaced(Interface::Installed()) { Interface::Install(replacement); }
    ~ScopedPort() { Interface::Install(replaced); }
    ScopedPort(const ScopedPort&) = delete;
    ScopedPort& operator=(const ScopedPort&) = delete;

private:
    Interface* replaced;
};

}  // namespace tolvan::testing
