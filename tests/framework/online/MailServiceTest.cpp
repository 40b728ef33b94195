// The mail service against the stand-in backend's mail routes, on the fixture's manual clock
// (0.25 s of game time per frame).

#include "framework/online/MailService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/online/TrackingService.h"
#include "platform/backend/MailRoutes.h"
#include "platform/engine/Time.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using Bytes = std::vector<std::uint8_t>;

Bytes MailBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

class MailServiceTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        // Mails are sent here before the player logs in, so that no poll takes them yet: the
        // stand-in's identity check is off.
        backend.CheckIdentity(false);
        Backend::AddMailRoutes(backend);
        tracking = online->AddComponent<TrackingService>();
        mail = online->AddComponent<MailService>();
    }
    void TearDown() override {
        MailService::PollDelay = savedPollDelay;
        BackendServiceTest::TearDown();
    }
    // The game times of the frames in which a request went out, up to `seconds`.
    std::vector<float> SendTimes(float seconds) {
        std::vector<float> times;
        while (Engine::Time::time() < seconds) {
            const std::int64_t before = core->RequestsCount;
            Frame();
            if (core->RequestsCount != before) times.push_back(Engine::Time::time());
        }
        return times;
    }
    // Sends the mail and waits for it; its code, or -1 when the result did not finish.
    std::int64_t Send(const std::string& mailbox, const std::string& kind, std::optional<Bytes> payload) {
        OperationResult<Framework::Online::DummyObject> result;
        bool finished = false;
        result.Callback = [&](OperationResult<Framework::Online::DummyObject>&) { finished = true; };
        Run(mail->SendPlayerMail(mailbox, kind, std::move(payload), &result));
        return finished ? result.Code : -1;
    }
    std::vector<std::string> Tracked() const {
        std::vector<std::string> events;
        for (const Event& event : tracking->Events()) events.push_back(event.Kind + " " + event.Properties);
        return events;
    }

    const std::int64_t savedPollDelay = MailService::PollDelay;
    TrackingService* tracking = nullptr;
    MailService* mail = nullptr;
};

TEST_F(MailServiceTest, TheFirstPollGoesOutAfter5SecondsAndTheNextEvery30) {
    core->Login("p1", "token1");
    EXPECT_EQ(SendTimes(96), (std::vector<float>{5, 35, 65, 95}));
    RunFramesWhile([&] { return backend.CountOf("GET", "/api/mail/pop") < 4; });
    EXPECT_EQ(backend.CountOf("GET", "/api/mail/pop"), 4u);
    EXPECT_EQ(backend.Requests().back().Header("X-VK-ProfileId"), "p1");
}

TEST_F(MailServiceTest, BeforeLoginAPollSendsNothing) {
    EXPECT_TRUE(SendTimes(36).empty());
    core->Login("p1", "token1");
    EXPECT_EQ(SendTimes(66), (std::vector<float>{65}));
}

TEST_F(MailServiceTest, EachMailGoesToTheHandlersInOrderAndAThrowingHandlerCostsOnlyThatMail) {
    // Sent before login, so no poll takes them yet.
    for (const std::string kind : {"a", "b", "c"}) ASSERT_EQ(Send("p1", kind, MailBytes("x" + kind)), 200);
    std::vector<std::string> first, thrower, last;
    mail->OnMailReceived.Add([&](const MailEntry& m) { first.push_back(m.Kind); });
    mail->OnMailReceived.Add([&](const MailEntry& m) {
        thrower.push_back(m.Kind);
        if (m.Kind == "b") throw std::runtime_error("handler failed on b");
    });
    mail->OnMailReceived.Add([&](const MailEntry& m) {
        last.push_back(m.Kind);
        EXPECT_EQ(m.MailboxId, "p1");
        EXPECT_EQ(m.Payload, MailBytes("x" + m.Kind));
        EXPECT_TRUE(m.EntryId.has_value());
        EXPECT_TRUE(m.Time.has_value());
    });
    core->Login("p1", "token1");
    mail->PopUnread();
    RunFramesWhile([&] { return first.size() < 3; });
    Frames(3);
    EXPECT_EQ(first, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(thrower, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(last, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(logger->Count("handler failed on b"), 1);
    // Handed over once: the next pop brings nothing.
    OperationResult<MailPack> again;
    Run(mail->DoPopUnread(&again));
    ASSERT_TRUE(again.HasData());
    EXPECT_EQ(again.Data->Mails, std::vector<MailEntry>{});
}

TEST_F(MailServiceTest, APopWithoutEntriesFinishesWithAnEmptyListAndAFailedPopWithoutData) {
    // The service's own poll pops too, 5 s of game time (20 frames) after it starts: let it
    // come first and put the next one out of reach, so that the answers below are the pops'.
    MailService::PollDelay = 1000000;
    core->Login("p1", "token1");
    RunFramesWhile([&] { return backend.CountOf("GET", "/api/mail/pop") == 0; });
    ASSERT_EQ(backend.CountOf("GET", "/api/mail/pop"), 1u);
    backend.Script("GET", "/api/mail/pop", {{200, R"({"name":"p1"})"}, {503, "busy"}});
    for (const std::int64_t code : {200, 503}) {
        SCOPED_TRACE(code);
        OperationResult<MailPack> result;
        int finished = 0;
        result.Callback = [&](OperationResult<MailPack>&) { ++finished; };
        Run(mail->DoPopUnread(&result));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(result.Code, code);
        EXPECT_EQ(result.HasData(), code == 200);
        if (result.HasData()) {
            EXPECT_EQ(result.Data->Name, "p1");
            EXPECT_EQ(result.Data->Mails, std::vector<MailEntry>{});
        }
    }
}

TEST_F(MailServiceTest, AMailWithoutMailboxKindOrPayloadIsNotSentAndAnEmptyPayloadIs) {
    struct Case {
        std::string mailbox, kind;
        std::optional<Bytes> payload;
    };
    for (const Case& c : {Case{"p2", "", MailBytes("x")}, Case{"", "Gift", MailBytes("x")}, Case{"p2", "Gift", std::nullopt}}) {
        SCOPED_TRACE(c.mailbox + "/" + c.kind);
        EXPECT_EQ(Send(c.mailbox, c.kind, c.payload), -1);
    }
    EXPECT_EQ(core->RequestsCount, 0);
    EXPECT_TRUE(Tracked().empty());

    EXPECT_EQ(Send("p2", "Gift", Bytes{}), 200);
    EXPECT_EQ(backend.Requests().back().path, "/api/mail/add");
    EXPECT_EQ(backend.Requests().back().method, "POST");
    EXPECT_EQ(backend.Requests().back().Header("Content-Type"), "application/json");
    EXPECT_EQ(backend.Requests().back().body, R"({"mailboxId":"p2","kind":"Gift","payload":""})");
    // The kind reaches the tracking event as a JSON string, whatever it holds.
    EXPECT_EQ(Send("p2", "Gi\"ft\\", MailBytes("hi")), 200);
    EXPECT_EQ(backend.Requests().back().body, R"({"mailboxId":"p2","kind":"Gi\"ft\\","payload":"aGk="})");
    EXPECT_EQ(Tracked(), (std::vector<std::string>{R"(MailSend {"kind":"Gift"})", R"(MailSend {"kind":"Gi\"ft\\"})"}));
}

}  // namespace
