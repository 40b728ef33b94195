#include "framework/online/JournalContext.h"

#include <utility>

#include "framework/online/Event.h"
#include "framework/online/JournalService.h"
#include "framework/online/ServerTimeFetcher.h"
#include "framework/online/TrackingService.h"
#include "platform/base/Clock.h"
#include "platform/engine/Time.h"

namespace Framework::Online {

JournalContext::JournalContext(std::string name) : Name(std::move(name)) {
    BufferedEntries.reserve(kInitialCapacity);
    StartNow();
}

JournalContext::JournalContext(std::string name, std::set<std::string> whiteList) : JournalContext(std::move(name)) {
    this->whiteList = std::move(whiteList);
}

void JournalContext::StartNow() {
    StartTime = Engine::Time::timeSinceLevelLoad();
    StartDateTime = Base::Clock::UtcNow();
    if (ServerTimeFetcher::Available())
        if (const std::optional<Base::DateTime> server = ServerTimeFetcher::Instance()->Clock.CurrentExpectedServerTime())
            StartDateTime = *server;
}

Base::DateTime JournalContext::MakeTime(float levelTime) const {
    return StartDateTime.AddSeconds(static_cast<double>(levelTime) - static_cast<double>(StartTime));
}

void JournalContext::AddJsonEntry(const std::string& kind, const std::string& json) {
    if (whiteList && !whiteList->contains(kind)) return;
    JournalEntry& entry = BufferedEntries.emplace_back();
    entry.JournalId = Name;
    entry.Kind = kind;
    entry.Time = MakeTime(Engine::Time::timeSinceLevelLoad());
    entry.Payload.assign(json.begin(), json.end());
}

void JournalContext::Flush() {
    if (!JournalService::Available() || !TrackingService::Available()) return;
    TrackingService* tracking = TrackingService::Instance();
    for (const JournalEntry& entry : BufferedEntries) {
        Event event;
        event.Kind = entry.Kind;
        event.CreationTime = entry.Time;
        event.Properties.assign(entry.Payload.begin(), entry.Payload.end());
        tracking->QueueEvent(std::move(event));
    }
    BufferedEntries.clear();
}

}  // namespace Framework::Online
