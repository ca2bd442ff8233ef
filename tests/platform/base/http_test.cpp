/*
 * Sends requests to a real server on the local machine and checks replies, failures, redirections
 * and cancelling. The fixture starts the server on its own thread, with an echo that spells out
 * what arrived and other paths that redirect, hang or never stop sending. SendHttp blocks until it
 * has a response, while HttpCall is polled. Failures come back in the response rather than as
 * exceptions, so tests look at its Status and Failure.
 */
#include "platform/base/http.h"

#include <future>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            const httplib::MultipartFormData file = request.get_file_value("file");
            // The parts are method, X-Cup header, the form field "a b", the body and the uploaded
            // file. The body is left empty when form fields were parsed, so a form shows up just
            // once.
            response.body = fmt::format("{}|{}|{}|{}|{}{}", request.method, request.get_header_value("X-Cup"),
                                        request.get_param_value("a b"), request.params.empty() ? request.body : "",
                                        file.filename, file.content);
        };
        server.Get("/echo", echo).Put("/echo", echo).Post("/echo", echo);
        const auto redirect = [this](std::string target, int status) {
            return [this, target, status](const httplib::Request&, httplib::Response& response) {
                // The address is built when a request comes in, because the port is not yet known
                // while the paths are being set up.
                response.set_redirect(target.starts_with('/') ? Url(target) : target, status);
            };
        };
        // Each leads to the next: /moved to /echo, /loop to itself, /away out of the web.
        server.Get("/moved", redirect("/echo", 301)).Post("/moved", redirect("/echo", 301));
        server.Post("/moved-for-good", redirect("/moved", 308));
        server.Get("/loop", redirect("/loop", 302));
        server.Get("/away", redirect("ftp://127.0.0.1/", 301));
        server.Get("/nowhere", redirect("http://127.0.0.1:1/", 301));
        server.Get("/hang", [this](const httplib::Request&, httplib::Response&) {
            // A promise can be set and its future fetched only once, so a test may request this
            // path a single time.
            arrived.set_value();
            release.get_future().wait();
        });
        server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/plain", [](std::size_t, httplib::DataSink& sink) { return sink.write("more and more", 13); });
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        SendHttp({.Url = Url("/echo")});  // A server can be stopped only once it is listening.
    }
    ~HttpTest() override {
        // Frees a handler still waiting in /hang. Without it the server's thread could not finish
        // and the join would block.
        release.set_value();
        server.stop();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    httplib::Server server;
    int port = 0;
    std::promise<void> arrived, release;
    // Declared last so that it is destroyed, and thus joined, first, while the server and the
    // promises it uses still exist.
    std::jthread thread;
};

TEST_F(HttpTest, SendsEachKindOfRequestBlockingAndPolled) {
    // The explicit length keeps the zero byte, which shows that uploads are not cut off there.
    const std::string url = Url("/echo"), binary("P\0NG", 4);
    const std::pair<HttpRequest, std::string> cases[] = {
        {{HttpMethod::Get, url, {{"X-Cup", "tall"}}}, "GET|tall|||"},
        {{HttpMethod::Put, url, {{"Content-Type", "text/plain"}}, "1"}, "PUT|||1|"},
        {{HttpMethod::Post, url, {{"Content-Type", "application/json"}}, "{}"}, "POST|||{}|"},
        {{.Method = HttpMethod::Post, .Url = url, .Form = {{"x", ""}, {"a b", "c&d=é"}}}, "POST||c&d=é||"},
        {{.Method = HttpMethod::Post, .Url = url, .Form = {{"file", binary, "a.png", "image/png"}}},
         "POST||||a.png" + binary},
    };
    for (const auto& [request, expected] : cases) {
        EXPECT_EQ(SendHttp(request).Body, expected);
        HttpCall call(request);
        while (!call.Poll()) std::this_thread::yield();
        EXPECT_TRUE(call.Response().IsSuccess()) << expected;
    }
}

TEST_F(HttpTest, NoFailurePassesForASuccess) {
    // An error status is a complete reply and still no success.
    const HttpResponse missing = SendHttp({.Url = Url("/none")});
    EXPECT_EQ(missing.Status, 404);
    EXPECT_FALSE(missing.IsSuccess());

    const std::pair<HttpRequest, std::string> cases[] = {
        {{.Url = Url("/hang"), .TimeLimit = 100ms}, "Timeout"},
        {{.Url = Url("/endless"), .ReplyLimit = 1000}, "too long"},
        {{.Url = "file:///etc/passwd"}, "Unsupported protocol"},
        {{.Url = Url("/echo"), .Headers = {{"X-Cup", "a\r\nHost: b"}}}, "line break"},
    };
    // Each text belongs to a different obstacle: a time limit, a length limit, a protocol outside
    // the web, and a header value that would otherwise begin a second header.
    for (const auto& [request, failure] : cases) {
        const HttpResponse response = SendHttp(request);
        EXPECT_THAT(response.Failure, HasSubstr(failure));
        EXPECT_FALSE(response.IsSuccess());
    }
}

TEST_F(HttpTest, RedirectionsAreFollowedOnlyAsFarAsAskedAndOnlyOnTheWeb) {
    const std::vector<std::pair<std::string, std::string>> kJson{{"Content-Type", "application/json"}};
    struct Case {
        HttpRequest request;
        int status;
        std::string body, failure;
    };
    // Redirects is the number of hops allowed. Left out, the 301 itself is the answer. The way
    // from /moved-for-good leads over /moved to /echo and needs two: with one, the reply of the
    // second stop is returned together with a failure. A followed POST stays a POST and keeps its
    // body, even after a 301.
    const Case cases[] = {
        {{.Url = Url("/moved")}, 301, "", ""},
        {{.Url = Url("/moved"), .Redirects = 1}, 200, "GET||||", ""},
        {{.Method = HttpMethod::Post, .Url = Url("/moved"), .Headers = kJson, .Body = "{}", .Redirects = 1},
         200,
         "POST|||{}|",
         ""},
        {{.Method = HttpMethod::Post, .Url = Url("/moved-for-good"), .Headers = kJson, .Body = "{}", .Redirects = 2},
         200,
         "POST|||{}|",
         ""},
        {{.Method = HttpMethod::Post, .Url = Url("/moved-for-good"), .Headers = kJson, .Body = "{}", .Redirects = 1},
         301,
         "",
         "redirects"},
        {{.Url = Url("/loop"), .Redirects = 3}, 302, "", "redirects"},
        {{.Url = Url("/away"), .Redirects = 3}, 301, "", "Unsupported protocol"},
        {{.Url = Url("/nowhere"), .Redirects = 3}, 0, "", "connect"},
    };
    for (const auto& [request, status, body, failure] : cases) {
        const HttpResponse response = SendHttp(request);
        SCOPED_TRACE(request.Url);
        // After a refused hop the status is that of the last reply received, as with /away. It is
        // 0 for /nowhere, where the connection itself fails.
        EXPECT_EQ(response.Status, status);
        EXPECT_EQ(response.Body, body);
        EXPECT_THAT(response.Failure, HasSubstr(failure));
    }
}

TEST_F(HttpTest, ABlockedThreadGivesUpWhenAskedToStop) {
    HttpResponse response;
    std::jthread sender([&](const std::stop_token& stop) { response = SendHttp({.Url = Url("/hang")}, stop); });
    // Waits until the server is handling the request, so that the stop meets a blocked call and
    // not one yet to begin.
    arrived.get_future().wait();
    // Assigning an empty thread asks the old one to stop and joins it, so the response can be read
    // without a race.
    sender = {};
    EXPECT_THAT(response.Failure, HasSubstr("abandoned"));
}

}  // namespace
}  // namespace Platform
