#pragma once

// The one I/O context of the client. Every transport (HTTP, WebSocket) runs its
// asynchronous operations on it, and the frame loop calls Poll() once a frame,
// so every transport callback runs on the main thread, inside Poll(). Nothing
// here runs handlers on another thread; the resolver's helper thread only posts
// its results back to this context.

#include <chrono>
#include <cstddef>
#include <functional>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace tolvan::platform {

class IoService {
public:
    IoService();
    ~IoService();
    IoService(const IoService&) = delete;
    IoService& operator=(const IoService&) = delete;

    // The client's context, polled by the frame loop. Transports must be
    // destroyed before it (they are: it lives until the process ends).
    static IoService& Main();

    boost::asio::io_context& Context() { return context; }

    // Runs every handler that is ready now and returns without waiting.
    // Returns the number of handlers run.
    std::size_t Poll();

    // For tests and command-line tools that have no frame loop: runs handlers
    // on the calling thread until `done` returns true or `timeout` has passed.
    // Returns whether `done` became true. The frame loop never calls this.
    bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

private:
    boost::asio::io_context context;
    // Keeps the context from stopping when no operation is pending, so a poll
    // between two requests needs no restart.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work;
};

// The frame-loop hook: polls IoService::Main(). Registered by the client as a
// step of its frame.
void PollNetwork();

}  // namespace tolvan::platform
