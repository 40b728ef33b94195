/*
 * Fetches mail on a timer and posts outgoing mail as JSON. Initialization starts an endless loop
 * that launches one routine per poll; the poll fills a shared result, and finishing that result
 * runs the callback that raises the mails to the handlers. Sending goes through a single routine
 * that checks the entry, posts it and then queues a journal event.
 */
#include "framework/online/MailService.h"

#include <exception>
#include <utility>

#include "core/Log.h"
#include "framework/online/JournalJson.h"
#include "framework/online/OnlineCore.h"
#include "platform/engine/Waits.h"

namespace Framework::Online {

void MailService::InitComponent(MailService* instance) {
    TrackedService::InitComponent(instance);
    StartCoroutine(Poll());
}

Engine::Routine MailService::Poll() {
    co_await Engine::WaitForSeconds(FirstPollDelaySeconds);
    for (;;) {
        // Returns without waiting for the answer, so the delay runs from the start of a poll: with
        // the defaults, polls start about 5, 35 and 65 seconds in. PollDelay is read again on each
        // turn, so a change counts from the next wait.
        PopUnread();
        co_await Engine::WaitForSeconds(static_cast<float>(PollDelay));
    }
}

void MailService::PopUnread() {
    auto result = std::make_shared<OperationResult<MailPack>>();
    result->Callback = [this](OperationResult<MailPack>& finished) { Deliver(finished); };
    StartCoroutine(RunPoll(std::move(result)));
}

// Owns the shared result in its coroutine frame until the poll is over, because DoPopUnread gets
// only a raw pointer to it.
Engine::Routine MailService::RunPoll(std::shared_ptr<OperationResult<MailPack>> result) {
    OperationResult<MailPack>* polling = result.get();
    co_await DoPopUnread(polling);
}

Engine::Routine MailService::DoPopUnread(OperationResult<MailPack>* result) {
    // Lives in the coroutine frame, so the pointer to it stays valid across the await.
    OperationResult<MailPack> own;
    if (result == nullptr) result = &own;
    const OnlineCore* core = Core() != nullptr ? Core() : OnlineCore::Instance();
    if (core == nullptr || core->AuthToken.empty()) co_return;
    RequestParams request;
    request.Url = MakeGameApiUrl(serviceName, "/pop");
    co_await RunRequest(std::move(request), result);
    if (result->Code == 200) {
        result->Data = DecodeJson<MailPack>(result->ResponseData);
        if (result->Data && !result->Data->Mails) result->Data->Mails.emplace();
    }
    result->Finish();
}

void MailService::Deliver(const OperationResult<MailPack>& result) {
    if (result.Code != 200 || !result.HasData() || !result.Data->Mails) return;
    for (const MailEntry& mail : *result.Data->Mails) {
        // The try block sits inside the loop: if a handler throws on the first of two mails, the
        // second is still raised.
        try {
            OnMailReceived.Raise(mail);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

Engine::Routine MailService::SendPlayerMail(std::string profileId, std::string kind,
                                            std::optional<std::vector<std::uint8_t>> content,
                                            OperationResult<DummyObject>* result) {
    MailEntry entry;
    entry.MailboxId = std::move(profileId);
    entry.Kind = std::move(kind);
    entry.Payload = std::move(content);
    co_await SendMail(std::move(entry), result);
}

Engine::Routine MailService::SendMail(MailEntry entry, OperationResult<DummyObject>* result) {
    OperationResult<DummyObject> own;
    if (result == nullptr) result = &own;
    // Tests whether a payload is present, not its length, so zero bytes pass.
    if (entry.MailboxId.empty() || entry.Kind.empty() || !entry.Payload) co_return;
    const std::string body = JsonUtils::Serialize(entry);
    RequestParams request;
    request.Method = "POST";
    request.Url = MakeGameApiUrl(serviceName, "/add");
    request.Body.assign(body.begin(), body.end());
    co_await RunRequest(std::move(request), result);
    result->Finish();
    Event event;
    event.Kind = "MailSend";
    // The entry was serialized and not moved from, so its kind is still intact here.
    event.Properties = JournalJson::Text({{"kind", entry.Kind}});
    QueueEvent(std::move(event));
}

}  // namespace Framework::Online
