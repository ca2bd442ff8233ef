/*
 * Runs each HTTP call on a libcurl multi handle of its own that holds a single easy handle, so
 * that a call can advance in small steps without blocking. The constructor turns the request into
 * options, and polling then moves the bytes and settles the response. Failures after the library
 * has started do not throw: they end up in the response and mark the call as done. The blocking
 * variant is a loop over the same polling.
 */
#include "platform/base/http.h"

#include <algorithm>

#include <curl/curl.h>

#include "platform/base/error.h"

namespace Platform {
namespace {

// The function that frees is part of the type, so the pointer needs no deleter passed in and grows
// no larger.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// The static runs the global setup once, even with several threads arriving together. Its result
// is kept, so after a failure each later call throws as well.
void StartLibrary() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw Error("HTTP is not available: {}", curl_easy_strerror(started));
}

// Fields `a` = `1 2` and `b` = `&` give `a=1%202&b=%26`.
std::string UrlEncode(const std::vector<FormField>& form) {
    std::string body;
    for (const FormField& field : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(field.Name), EscapeUrl(field.Value));
    }
    return body;
}

bool IsSecure(std::string_view url) {
    constexpr std::string_view kScheme = "https:";
    return url.size() >= kScheme.size() &&
           std::ranges::equal(url.substr(0, kScheme.size()), kScheme, {},
                              [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

}  // namespace

// libcurl holds the address of this object and of the request's body, so it must not move or
// change its body while the call runs. That is why it lives behind a pointer.
struct HttpCall::Transfer {
    explicit Transfer(HttpRequest wanted) : request(std::move(wanted)) {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        if (request.Redirects > 0) FollowRedirects();
        // Zero would mean no limit at all to libcurl, so the shortest limit is one millisecond.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(request.TimeLimit.count(), 1));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Otherwise abandoning a call waits for its name lookup.
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.Method != HttpMethod::Get) SetBody();
        SetHeaders();
        // When an option was refused, the call is already done and never starts; the first poll
        // hands out the failure.
        if (!isDone) curl_multi_add_handle(multi.get(), easy.get());
    }

    // The easy handle must leave the multi handle before the members below are freed.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode result = curl_easy_setopt(easy.get(), option, value); result != CURLE_OK) {
            Fail(curl_easy_strerror(result));
        }
    }

    // Called only when redirections are allowed. Otherwise libcurl follows none, and a 302 comes
    // back as an ordinary answer with its status.
    void FollowRedirects() {
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, static_cast<long>(request.Redirects));
        // What was asked for securely is not given away in the clear.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(request.Url) ? "https" : "http,https");
        // Browsers turn a post into a get at a 301 or a 302; a post that moved is to arrive whole.
        Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    }

    void SetHeaders() {
        headers.reset(curl_slist_append(nullptr, "Expect:"));  // Saves a round trip before a large body.
        for (const auto& [name, value] : request.Headers) {
            const std::string line = name + ": " + value;
            // A line break would let a value start a header of its own, so the whole call fails
            // instead.
            if (line.find_first_of("\r\n") != std::string::npos) return Fail("A header holds a line break");
            // The list already has its first entry, so appending leaves its head, and thus
            // `headers`, unchanged.
            curl_slist_append(headers.get(), line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetBody() {
        // Only the word sent as the method changes; the body still travels the way a post does.
        if (request.Method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
        // Also true for an empty form, which is how a plain `Body` gets here. One field with a
        // file name is enough to send them all as multipart.
        if (std::ranges::all_of(request.Form, &std::string::empty, &FormField::FileName)) {
            if (!request.Form.empty()) request.Body = UrlEncode(request.Form);
            // With the size given, a body may hold zero bytes. The bytes themselves are not
            // copied, so `request.Body` has to stay as it is.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_POSTFIELDS, request.Body.data());
            return;
        }
        multipart.reset(curl_mime_init(easy.get()));
        for (const FormField& field : request.Form) {
            curl_mimepart* part = curl_mime_addpart(multipart.get());
            curl_mime_name(part, field.Name.c_str());
            curl_mime_data(part, field.Value.data(), field.Value.size());
            if (!field.FileName.empty()) curl_mime_filename(part, field.FileName.c_str());
            if (!field.ContentType.empty()) curl_mime_type(part, field.ContentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, multipart.get());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Any count other than the one received makes libcurl stop with a write error, which
        // `Advance` reports as a reply that is too long. With a limit of 10 and 8 bytes held, 2
        // more fit and 3 do not.
        if (transfer.response.Body.size() + count > transfer.request.ReplyLimit) return CURL_WRITEFUNC_ERROR;
        transfer.response.Body.append(bytes, count);
        return count;
    }

    void Advance(std::chrono::milliseconds patience) {
        int count = 0;
        // Waits for network activity, but no longer than `patience`; without patience the call
        // only does what is ready now.
        if (patience.count() > 0) curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(patience.count()), nullptr);
        if (const CURLMcode result = curl_multi_perform(multi.get(), &count); result != CURLM_OK) {
            return Fail(curl_multi_strerror(result));
        }
        const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
        // No message means that the transfer is still under way.
        if (!message) return;

        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        const CURLcode result = message->data.result;
        // A redirection keeps its status when it is why the call ended; one that led to no answer leaves none.
        const bool isRedirection = status >= 300 && status < 400;
        // If a 302 leads to a host that cannot be reached, the 302 is not the answer, so the
        // status becomes 0.
        if (isRedirection && result != CURLE_OK && result != CURLE_TOO_MANY_REDIRECTS &&
            result != CURLE_UNSUPPORTED_PROTOCOL) {
            status = 0;
        }
        response.Status = static_cast<int>(status);
        isDone = true;
        if (result != CURLE_OK)
            Fail(result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result));
    }

    // Drops a partial body but leaves the status, so a reply cut off for its length can still show
    // 200 beside its failure.
    void Fail(std::string reason) {
        response.Failure = std::move(reason);
        response.Body.clear();
        isDone = true;
    }

    HttpRequest request;
    HttpResponse response;
    bool isDone = false;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    // Declared after `multi` and `headers`, and therefore freed before them.
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    Owned<curl_mime, curl_mime_free> multipart;
};

HttpCall::HttpCall(HttpRequest request) {
    // Has to come first, since building the transfer already creates libcurl handles.
    StartLibrary();
    transfer = std::make_unique<Transfer>(std::move(request));
}

HttpCall::~HttpCall() = default;

bool HttpCall::Poll(std::chrono::milliseconds patience) {
    if (!transfer->isDone) transfer->Advance(patience);
    return transfer->isDone;
}

const HttpResponse& HttpCall::Response() const {
    return transfer->response;
}

HttpResponse SendHttp(HttpRequest request, const std::stop_token& stop) {
    constexpr std::chrono::milliseconds kStopCheckInterval{50};
    HttpCall call(std::move(request));
    while (!stop.stop_requested()) {
        // Each round waits at most 50 ms, which bounds how long a stop request goes unnoticed.
        // Leaving the loop destroys the call and so abandons it.
        if (call.Poll(kStopCheckInterval)) return call.Response();
    }
    return {.Failure = "The request was abandoned"};
}

std::string EscapeUrl(std::string_view text) {
    // libcurl takes a length of 0 as a request to measure the text itself, which a view without a
    // closing zero does not allow.
    if (text.empty()) return {};
    return Owned<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

}  // namespace Platform
