#include "platform/IoService.h"

namespace tolvan::platform {

IoService::IoService() : work(boost::asio::make_work_guard(context)) {}

IoService::~IoService() { work.reset(); }

IoService& IoService::Main() {
    static IoService instance;
    return instance;
}

std::size_t IoService::Poll() {
    if (context.stopped()) context.restart();
    return context.poll();
}

bool IoService::PollUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        Poll();
        if (done()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        // Wakes as soon as a handler is ready (or after a short slice, so
        // conditions changed by other threads are seen too).
        if (context.stopped()) context.restart();
        context.run_one_for(
            std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::milliseconds(2)));
        if (done()) return true;
    }
}

void PollNetwork() { IoService::Main().Poll(); }

}  // namespace tolvan::platform
