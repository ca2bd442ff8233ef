#include "analytics/server/envelope_sender.h"

namespace Tallowick::Analytics::Server {

void EnvelopeSender::Post(std::string envelope, OnAnswer onAnswer) {
    const std::scoped_lock lock(mutex);
    jobs.push_back({std::move(envelope), std::move(onAnswer)});
    posted.notify_one();
}

void EnvelopeSender::SendProc(const std::stop_token& stop) {
    // A server that has moved says so; a longer chain is a mistake of its own.
    constexpr int kRedirects = 3;
    while (std::optional<Job> job = Take(stop)) {
        HttpResponse response = SendHttp({.Method = HttpMethod::Post,
                                          .Url = url,
                                          .Headers = {{"Content-Type", "application/json; charset=utf-8"}},
                                          .Body = std::move(job->envelope),
                                          .ReplyLimit = 64 << 10,
                                          .Redirects = kRedirects},
                                         stop);
        if (!stop.stop_requested()) game->Post(std::bind_front(std::move(job->onAnswer), std::move(response)));
    }
}

std::optional<EnvelopeSender::Job> EnvelopeSender::Take(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    posted.wait(lock, stop, [this] { return !jobs.empty(); });
    if (stop.stop_requested()) return std::nullopt;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

}  // namespace Tallowick::Analytics::Server
