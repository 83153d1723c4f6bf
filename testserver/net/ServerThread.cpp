#include "testserver/net/ServerThread.h"

#include <chrono>

#include <boost/asio/post.hpp>

namespace tolvan::testserver {

ServerThread::ServerThread()
    : work(boost::asio::make_work_guard(context)), finishedFuture(finished.get_future()), thread([this] {
          context.run();
          finished.set_value();
      }) {}

ServerThread::~ServerThread() { Shutdown({}); }

void ServerThread::Post(std::function<void()> job) {
    if (stopping) return;
    boost::asio::post(context, std::move(job));
}

void ServerThread::Shutdown(std::function<void()> closeAll) {
    if (!thread.joinable()) return;
    if (closeAll) boost::asio::post(context, std::move(closeAll));
    stopping = true;
    work.reset();
    // Closed sockets finish their operations at once; anything that still
    // waits after this long is stopped outright.
    if (finishedFuture.wait_for(std::chrono::seconds(5)) != std::future_status::ready) context.stop();
    thread.join();
}

}  // namespace tolvan::testserver
