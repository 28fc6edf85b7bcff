/*
 * Drives the engine's Http service through the curl client against a local server. The fixture is
 * itself the HttpClient that gets installed; a test sends a request, steps frames until the
 * completion callback fires, and judges the copied operation by its status, response and error.
 */
#include "engine/services/Http.h"

#include <gmock/gmock.h>

#include "platform/http/CurlHttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using namespace engine;
using namespace testing;

// The client is a base so that it outlives the engine.
struct HttpTest : CurlHttpClient, support::EngineTest {
    HttpTest() { m_Engine.Install<HttpClient>(*this); }

    // Holds no reference to the operation while it is under way.
    HttpOperation Fetch(HttpRequest request) {
        // A list instead of one slot: a second completion within the same Frames(2) makes the
        // count 2 and fails the check below.
        std::vector<HttpOperation> completions;
        SystemOf<Http>().Send(std::move(request))->Completed = [&](const HttpOperation& done) {
            completions.push_back(done);
        };
        // Gives up after 10,000 sleeps of 1 ms, at least ten seconds; at(0) then throws instead of
        // reading an empty list.
        for (int tries = 0; completions.empty() && tries < 10'000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(2);
        }
        EXPECT_EQ(completions.size(), 1u);
        return completions.at(0);
    }

    support::LoopbackServer Server;
};

TEST_F(HttpTest, GetsAndPosts) {
    const HttpOperation got = Fetch({.Url = Server.Url("/menu?size=2")});
    EXPECT_EQ(got.Status, 200);
    EXPECT_THAT(got.Response, StartsWith("GET /menu?size=2 "));

    // The length is given because the text holds a zero byte; without it the string would end
    // after "raw".
    const std::string body("raw\0bytes", 9);
    const HttpOperation posted = Fetch({HttpMethod::Post, Server.Url("/missing"), {{"Topping", "basil"}}, body});
    EXPECT_EQ(posted.Status, 404);
    EXPECT_EQ(posted.Error, "");
    EXPECT_THAT(posted.Response, AllOf(StartsWith("POST "), HasSubstr("Topping: basil\r\n"), EndsWith(body)));
}

TEST_F(HttpTest, FailuresCompleteWithAnError) {
    // The temporary server is gone after this statement, which leaves its port without a listener.
    const std::string closedPort = support::LoopbackServer().Url("/");
    for (const HttpRequest& request : std::vector<HttpRequest>{
             {.Url = closedPort},
             {.Url = "file:///dev/null"},
             {.Url = Server.Url("/to-file")},
             {.Url = Server.Url("/"), .Headers = {{"Topping", "basil\r\nSmuggled: yes"}}},
         }) {
        EXPECT_NE(Fetch(request).Error, "") << request.Url;
    }
}

TEST_F(HttpTest, WaitingEndsWithTheAnswerOrTheTimeLimit) {
    Http& http = SystemOf<Http>();
    EXPECT_TRUE(http.Wait(*http.Send({.Url = Server.Url("/")}), 10));
    EXPECT_FALSE(http.Wait(*http.Send({.Url = Server.Url("/silent")}), 0.05));
}

}  // namespace
}  // namespace platform
