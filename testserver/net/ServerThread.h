#pragma once

// The test server's own thread and I/O context. Test code talks to the server
// from its own thread through thread-safe calls; everything the server does
// with its sockets runs here.

#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace tolvan::testserver {

class ServerThread {
public:
    ServerThread();
    ~ServerThread();
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    boost::asio::io_context& Context() { return context; }

    // Runs `work` on the server thread; dropped once Shutdown has begun.
    void Post(std::function<void()> work);

    // Runs `closeAll` on the server thread, then lets the context finish what
    // the closing left pending, and joins the thread.
    void Shutdown(std::function<void()> closeAll);

private:
    boost::asio::io_context context;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work;
    std::promise<void> finished;
    std::future<void> finishedFuture;
    std::thread thread;
    std::atomic<bool> stopping{false};
};

}  // namespace tolvan::testserver
