// Recorded scheduling of program and element functions and the ending of recorded calls
// (see ScriptUtils.h).
//
// A record leaves the list when its call runs from the update loop, or when CancelCall or
// CompleteCall ends it (which also takes the call off the loop, through the id the record
// keeps). A call that the loop runs at once, inside the scheduling (0 or fewer frames), leaves
// its record in place, with the id InvalidCall. Records made under an update loop that has
// ended since are forgotten with it.
#include <algorithm>

#include "core/SystemUpdater.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/Handle.h"

namespace QuorScript::Host {

using Framework::Any;

namespace {

struct Record {
    CallAction call;
    const void* identity = nullptr;  // the target object, compared by address
    std::uint64_t serial = 0;
    bool queued = false;  // the loop holds the call under `call.id`
};

struct Records {
    std::vector<Record> records;
    std::vector<CallAction> view;  // DelayedCalls, rebuilt when asked
    std::uint64_t nextSerial = 0;
    // The update loop the records were made under: its calls end with it, and so do they.
    Engine::Handle<Framework::SystemUpdaterComponent> loop;
};

Records& SharedRecords() {
    static Records state;
    const Engine::Handle<Framework::SystemUpdaterComponent> current(Framework::SystemUpdater::Updater());
    if (state.loop != current) {
        state.records.clear();
        state.loop = current;
    }
    return state;
}

Record* FindRecord(std::uint64_t serial) {
    for (Record& r : SharedRecords().records)
        if (r.serial == serial) return &r;
    return nullptr;
}

void EraseRecord(std::uint64_t serial) {
    std::erase_if(SharedRecords().records, [serial](const Record& r) { return r.serial == serial; });
}

// The loop's callable of a record: it leaves the list, then runs. Withdrawn records are not
// found and run nothing.
void RunRecorded(std::uint64_t serial) {
    Record* record = FindRecord(serial);
    if (!record) return;
    Framework::Action action = record->call.action;
    if (record->queued) EraseRecord(serial);
    action();
}

const void* IdentityOf(const Any& target) { return target.HasValue() ? target.Data() : nullptr; }

// Appends the record, hands the call to the loop (after `frames` frames, or `seconds`) and
// keeps the id the loop gives.
std::int64_t Schedule(Any target, std::string_view function, ScriptUtils::Arguments parameters,
                      Framework::Action action, bool byFrames, int frames, float seconds) {
    Records& s = SharedRecords();
    const std::uint64_t serial = ++s.nextSerial;
    const void* identity = IdentityOf(target);
    s.records.push_back(Record{CallAction{std::move(action), std::move(target), std::string(function),
                                          std::vector<Any>(parameters.begin(), parameters.end()),
                                          ScriptUtils::InvalidCall},
                               identity, serial, false});
    Framework::Action scheduled = [serial] { RunRecorded(serial); };
    const std::int64_t id = byFrames ? Framework::SystemUpdater::CallDelayedFrames(frames, std::move(scheduled))
                                     : Framework::SystemUpdater::CallDelayed(seconds, std::move(scheduled));
    if (Record* record = FindRecord(serial)) {
        record->call.id = id;
        record->queued = id != ScriptUtils::InvalidCall;
    }
    return id;
}

Framework::Action ProgramCall(const ScriptUtils::Program& program, std::string_view function,
                              ScriptUtils::Arguments parameters) {
    return [program, function = std::string(function), args = std::vector<Any>(parameters.begin(), parameters.end())] {
        program->CallMethod(function, args);
    };
}

Framework::Action ElementCall(const ScriptUtils::Element& element, std::string_view function,
                              ScriptUtils::Arguments parameters) {
    return [element, function = std::string(function), args = std::vector<Any>(parameters.begin(), parameters.end())] {
        if (!element->isDestroyed) element->CallFunction(function, args);
    };
}

}  // namespace

std::int64_t ScriptUtils::CallDelayed(float delay, const Program& program, std::string_view function,
                                      Arguments parameters) {
    if (!program) {
        Framework::Log::Error("CallDelayed: script is null");
        return InvalidCall;
    }
    if (!program->IsMethodDefined(function)) {
        Framework::Log::Error("CallDelayed: could not find script function {0}", function);
        return InvalidCall;
    }
    if (delay <= 0) {
        program->CallMethod(function, parameters);
        return InvalidCall;
    }
    return Schedule(Any::Shared(program), function, parameters, ProgramCall(program, function, parameters), false, 0,
                    delay);
}

std::int64_t ScriptUtils::CallDelayed(float delay, const Element& element, std::string_view function,
                                      Arguments parameters) {
    if (!element) return InvalidCall;
    if (delay <= 0) {
        element->CallFunction(function, parameters);
        return InvalidCall;
    }
    return Schedule(Any::Shared(element), function, parameters, ElementCall(element, function, parameters), false, 0,
                    delay);
}

std::int64_t ScriptUtils::CallDelayedFrames(int frames, const Program& program, std::string_view function,
                                            Arguments parameters) {
    if (!program || !program->IsMethodDefined(function)) return InvalidCall;
    return Schedule(Any::Shared(program), function, parameters, ProgramCall(program, function, parameters), true,
                    frames, 0);
}

std::int64_t ScriptUtils::CallDelayedFrames(int frames, const Element& element, std::string_view function,
                                            Arguments parameters) {
    if (!element) return InvalidCall;
    return Schedule(Any::Shared(element), function, parameters, ElementCall(element, function, parameters), true,
                    frames, 0);
}

std::int64_t ScriptUtils::CallNextFrame(const Program& program, std::string_view function, Arguments parameters) {
    return CallDelayedFrames(1, program, function, parameters);
}

std::int64_t ScriptUtils::CallNextFrame(const Element& element, std::string_view function, Arguments parameters) {
    return CallDelayedFrames(1, element, function, parameters);
}

namespace {

bool EndCall(const Any& target, std::string_view function, bool complete) {
    Records& s = SharedRecords();
    if (target.HasValue() && target.Type() == Framework::TypeOf<std::int64_t>()) {
        if (complete) return false;
        const std::int64_t id = target.As<std::int64_t>();
        std::erase_if(s.records, [id](const Record& r) { return r.queued && r.call.id == id; });
        return ScriptUtils::CancelDelayedAction(id);
    }
    const void* identity = IdentityOf(target);
    if (!identity) return false;
    std::vector<CallAction> candidates;
    for (const Record& r : s.records) {
        if (r.identity != identity || (!function.empty() && r.call.function != function)) continue;
        candidates.push_back(r.call);
        if (r.queued) ScriptUtils::CancelDelayedAction(r.call.id);
    }
    if (candidates.empty()) return false;
    std::erase_if(s.records, [identity, function](const Record& r) {
        return r.identity == identity && (function.empty() || r.call.function == function);
    });
    if (complete)
        for (const CallAction& call : candidates) call.action();
    return true;
}

}  // namespace

bool ScriptUtils::CancelCall(const Any& target, std::string_view function) { return EndCall(target, function, false); }

bool ScriptUtils::CompleteCall(const Any& target, std::string_view function) {
    return EndCall(target, function, true);
}

const std::vector<CallAction>& ScriptUtils::DelayedCalls() {
    Records& s = SharedRecords();
    s.view.clear();
    for (const Record& r : s.records) s.view.push_back(r.call);
    return s.view;
}

}  // namespace QuorScript::Host
