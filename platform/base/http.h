#pragma once

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace Platform {

enum class HttpMethod { Get, Put, Post };

/// One field of a form. With a file name it is an upload.
struct FormField {
    std::string Name;
    std::string Value;
    std::string FileName;
    std::string ContentType;
};

/// Only http and https are spoken, and certificates are verified.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    std::vector<FormField> Form;  ///< Sent in place of `Body`: as multipart when it has an upload, else URL-encoded.
    std::chrono::milliseconds TimeLimit{30'000};
    std::size_t ReplyLimit = 4 << 20;  ///< Bytes.
    /// Redirections to follow at most, with the same method and body; never from https to http. One more, or one
    /// that may not be followed, ends the call with the redirection's status and a failure; one that leads where no
    /// answer comes, with status 0.
    int Redirects = 0;
};

struct HttpResponse {
    int Status = 0;
    std::string Body;
    std::string Failure;  ///< Why no whole answer came; empty when one did, whatever its status.

    bool IsSuccess() const { return Failure.empty() && Status >= 200 && Status < 300; }
};

/// A request under way. It moves on only while it is polled, and destroying it abandons it at once:
///
///     HttpCall call(request);
///     co_await Until([&] { return call.Poll(); });
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    ~HttpCall();

    /// Does what can be done within `patience`. True once the response is there.
    bool Poll(std::chrono::milliseconds patience = {});
    const HttpResponse& Response() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};

/// Waits for the response, which is for threads other than the main one. It gives up promptly when asked to stop.
HttpResponse SendHttp(HttpRequest request, const std::stop_token& stop = {});

/// `text` made safe as one part of an address or a form.
std::string EscapeUrl(std::string_view text);

}  // namespace Platform
