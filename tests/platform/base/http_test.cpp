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
            response.body = fmt::format("{}|{}|{}|{}|{}{}", request.method, request.get_header_value("X-Cup"),
                                        request.get_param_value("a b"), request.params.empty() ? request.body : "",
                                        file.filename, file.content);
        };
        server.Get("/echo", echo).Put("/echo", echo).Post("/echo", echo);
        server.Get("/hang", [this](const httplib::Request&, httplib::Response&) {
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
        release.set_value();
        server.stop();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    httplib::Server server;
    int port = 0;
    std::promise<void> arrived, release;
    std::jthread thread;
};

TEST_F(HttpTest, SendsEachKindOfRequestBlockingAndPolled) {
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
    const HttpResponse missing = SendHttp({.Url = Url("/none")});
    EXPECT_EQ(missing.Status, 404);
    EXPECT_FALSE(missing.IsSuccess());

    const std::pair<HttpRequest, std::string> cases[] = {
        {{.Url = Url("/hang"), .TimeLimit = 100ms}, "Timeout"},
        {{.Url = Url("/endless"), .ReplyLimit = 1000}, "too long"},
        {{.Url = "file:///etc/passwd"}, "Unsupported protocol"},
        {{.Url = Url("/echo"), .Headers = {{"X-Cup", "a\r\nHost: b"}}}, "line break"},
    };
    for (const auto& [request, failure] : cases) {
        const HttpResponse response = SendHttp(request);
        EXPECT_THAT(response.Failure, HasSubstr(failure));
        EXPECT_FALSE(response.IsSuccess());
    }
}

TEST_F(HttpTest, ABlockedThreadGivesUpWhenAskedToStop) {
    HttpResponse response;
    std::jthread sender([&](const std::stop_token& stop) { response = SendHttp({.Url = Url("/hang")}, stop); });
    arrived.get_future().wait();
    sender = {};
    EXPECT_THAT(response.Failure, HasSubstr("abandoned"));
}

}  // namespace
}  // namespace Platform
