/*
 * Sends real requests to a loopback server and checks when HttpManager calls back. A GET answers
 * during a later frame, while a POST finishes before the call returns. The server sends the
 * request back as its answer, so the collected responses show what was sent.
 */
#include "tarnikhost/http/HttpManager.h"

#include <gmock/gmock.h>

#include "platform/http/CurlHttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace tarnikhost {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// The client is a base so that it outlives the engine.
struct HttpManagerTest : platform::CurlHttpClient, support::EngineTest {
    HttpManagerTest() { m_Engine.Install<HttpClient>(*this); }

    support::LoopbackServer Server;
    std::vector<std::string> Answers;
    HttpManager::Callback Note = [this](const HttpOperation& done) { Answers.push_back(done.Response); };
};

TEST_F(HttpManagerTest, AGetIsKeptUntilItsCallbackHasReadIt) {
    HttpManager::GetRequest(Server.Url("/menu"), Note);
    EXPECT_THAT(Answers, IsEmpty());
    // The engine's time is played faster than the network works, so each check sleeps a real
    // millisecond.
    PlayUntil([&] { return std::this_thread::sleep_for(1ms), !Answers.empty(); }, 100s);
    EXPECT_THAT(Answers, ElementsAre(StartsWith("GET /menu ")));
}

TEST_F(HttpManagerTest, APostOfJsonCallsBackOnceBeforeItReturns) {
    const std::string json = R"({"dish": "披萨"})";
    HttpManager::PostRequest(Server.Url("/order"), json, Note);
    EXPECT_THAT(Answers, ElementsAre(AllOf(HasSubstr("Content-Type: application/json;charset=utf-8"), EndsWith(json))));
    // The callback has already run, and a further frame must not run it again.
    Frames();
    EXPECT_EQ(Answers.size(), 1u);
}

TEST_F(HttpManagerTest, AnUnansweredPostGivesUpWithoutCallingBack) {
    // This path gets no answer. The call still returns, and neither it nor the next frame calls
    // back.
    HttpManager::PostRequest(Server.Url("/silent"), "{}", Note);
    Frames();
    EXPECT_THAT(Answers, IsEmpty());
}

}  // namespace
}  // namespace tarnikhost
