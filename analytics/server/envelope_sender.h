#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "foundation/common.h"
#include "platform/base/http.h"

namespace Tallowick::Analytics::Server {

/// Posts JSON texts to one address from a thread of its own, one at a time and in order.
/// Destroying it abandons the post under way and those that wait.
class EnvelopeSender {
public:
    using OnAnswer = std::function<void(const HttpResponse&)>;

    explicit EnvelopeSender(std::string url) : url(std::move(url)) {}

    /// `onAnswer` runs on the main thread, for a failure too.
    void Post(std::string envelope, OnAnswer onAnswer);

private:
    struct Job {
        std::string envelope;
        OnAnswer onAnswer;
    };

    void SendProc(const std::stop_token& stop);
    /// Waits for a job; nothing after a stop.
    std::optional<Job> Take(const std::stop_token& stop);

    const std::string url;
    const std::shared_ptr<MainThreadQueue> game = Engine::Current().MainThread();
    std::mutex mutex;  ///< Guards `jobs`.
    std::condition_variable_any posted;
    std::deque<Job> jobs;
    std::jthread thread{std::bind_front(&EnvelopeSender::SendProc, this)};
};

}  // namespace Tallowick::Analytics::Server
