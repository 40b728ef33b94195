#pragma once
// Every profile's mailbox on the backend (service "mail"). While the service lives it polls
// for unread mail, first FirstPollDelaySeconds after it starts and then every PollDelay
// seconds of game time; the backend hands the unread mails over once (the pop), and each one
// goes to the handlers of OnMailReceived. It also sends a mail to another profile's mailbox.
//
//   mail->OnMailReceived.Add([](const MailEntry& mail) { ... });
//   co_await mail->SendPlayerMail("p2", "Gift", bytes, &result);
//
// Wire: "/pop" is a bodiless GET answered by a bare MailPack in JSON; "/add" a POST of the
// entry in JSON (MailRecords.h), whose answer is not decoded. Before login (no auth token) a
// poll sends nothing. A poll does not wait for the previous one; each has a result of its own
// without retries. Delivery: on 200 with data, each mail in order to the handlers in the
// order they were added; a handler that throws is logged and the handlers after it miss only
// that mail. Mails no handler takes are lost.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/HandlerList.h"
#include "framework/data/DummyObject.h"
#include "framework/online/MailRecords.h"
#include "framework/online/OperationResult.h"
#include "framework/online/TrackedService.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class MailService : public TrackedService<MailService> {
public:
    using MailHandler = Handler<const MailEntry&>;

    static constexpr std::string_view serviceName = "mail";
    // Game seconds from the start to the first poll, and between two polls.
    static constexpr float FirstPollDelaySeconds = 5;
    static inline std::int64_t PollDelay = 30;

    HandlerList<const MailEntry&> OnMailReceived;

    // Starts one poll with a new result whose callback delivers the mails.
    void PopUnread();
    // One poll: GET "/pop"; on 200 the pack (an empty mail list when it has none; no data
    // when it does not decode), then the result finishes. Without a connection core or its
    // auth token nothing is sent and the result is not finished. nullptr: a result of its own.
    Engine::Routine DoPopUnread(OperationResult<MailPack>* result);
    // SendMail of {MailboxId = the profile id, Kind = the kind, Payload = the content}.
    Engine::Routine SendPlayerMail(std::string profileId, std::string kind,
                                   std::optional<std::vector<std::uint8_t>> content,
                                   OperationResult<DummyObject>* result);
    // POST "/add" of the entry, then the result finishes whatever the code and "MailSend"
    // {"kind"} is queued. A mailbox or kind that is empty, or an absent payload, sends
    // nothing and leaves the result unfinished. nullptr: a result of its own.
    Engine::Routine SendMail(MailEntry entry, OperationResult<DummyObject>* result);

protected:
    void InitComponent(MailService* instance) override;

private:
    Engine::Routine Poll();
    Engine::Routine RunPoll(std::shared_ptr<OperationResult<MailPack>> result);
    void Deliver(const OperationResult<MailPack>& result);
};

}  // namespace Framework::Online
