/*
 * Drives the save cycle shared by the storages and watches for passes that hang. Update or
 * ForceSave leads to Save, which marks the pass as begun and calls the derived SaveSync or
 * SaveAsync; the write must then call EndSave, or later passes stay blocked until the watchdog
 * steps in. Lock names are kept in stacks beside the real locks, under a mutex of their own, so
 * that a report can tell who holds what.
 */
#include "framework/save/BaseStorage.h"

#include <iterator>

#include "core/Log.h"
#include "core/Loom.h"
#include "core/util/StringHelper.h"
#include "framework/app/SystemCore.h"
#include "framework/app/TrackingManager.h"
#include "platform/base/Clock.h"
#include "platform/engine/Waits.h"

namespace Framework::Save {

namespace {

constexpr std::string_view kLogId = "Save";

bool FrameworkInitialized() {
    SystemCore* core = SystemCore::Instance();
    return core && core->isInitialized;
}

std::string Message(const std::string& errorType, const std::vector<BaseStorage::Param>& params) {
    std::string text = errorType;
    for (const BaseStorage::Param& p : params)
        if (!p.name.empty()) text += "\n" + p.name + ": " + p.value;
    return text;
}

}  // namespace

BaseStorage::BaseStorage() {
    // Both entries exist from the start, keyed by the address of the lock.
    _locks[&_lockData];
    _locks[&_lockFile];
    Disable();
    _isAsync = true;
}

// The watchdog routine holds a raw pointer to this storage, so it must be stopped before the
// storage goes.
BaseStorage::~BaseStorage() {
    if (!_watchdog.IsNone())
        if (auto* updater = SystemCore::Updater.Get()) updater->StopCoroutine(_watchdog);
}

void BaseStorage::SetTimer(std::unique_ptr<IStorageTimer> timer) {
    _timer = std::move(timer);
    // A new timer takes over the current state, since Enable or Disable may have run before it was
    // set.
    if (_timer) _timer->SetPaused(!_canSave);
}

void BaseStorage::Enable() {
    _canSave = true;
    if (_timer) _timer->SetPaused(false);
}

void BaseStorage::Disable() {
    _canSave = false;
    if (_timer) _timer->SetPaused(true);
}

void BaseStorage::Update() {
    if (_isSaving || !_canSave || !FrameworkInitialized()) return;
    if (!_timer) return;
    // Reached only while enabled and idle, so time spent in a pass does not count towards the next
    // one.
    _timer->Update();
    // Validate is called on every update that gets here, even with nothing to save, so overrides
    // should be cheap.
    if (Validate() && _timer->IsTriggered() && _isDirty) Save(_isAsync);
}

// Writes at once and synchronously, without asking the timer or Validate.
void BaseStorage::ForceSave() {
    if (!_isSaving && _canSave && FrameworkInitialized() && _isDirty) Save(false);
}

void BaseStorage::Save(bool asyncSave) {
    if (_isSaving || !_canSave) return;
    BeginSave();
    if (asyncSave)
        SaveAsync();
    else
        SaveSync();
    // Counts passes started; an asynchronous one may still be running here.
    ++_savesCount;
}

void BaseStorage::BeginSave() {
    _isSaving = true;
    // Cleared before the write, so a change made during it sets the flag again and earns another
    // pass.
    _isDirty = false;
    _saveStartDate = Base::Clock::UtcNowMs();
    OnBeginSave();
}

void BaseStorage::EndSave() {
    // The hook runs while the pass still counts as running, so a Save called from it returns at
    // once.
    OnEndSave();
    _saveStartDate.reset();
    _isSaving = false;
}

void BaseStorage::CheckSave(std::int64_t nowMs) {
    // A pass begun at 10000 is left alone at 14999 and reported at 15000.
    if (!_saveStartDate || nowMs - *_saveStartDate < WatchdogLimitMs) return;
    // Read once, so the report and the decision below rest on the same names.
    const std::vector<std::string> fileNames = LockNames(_lockFile);
    DebugTracking("Should have occured", {{"context", Name()},
                                          {"dataLock", StringHelper::Join(LockNames(_lockData), "\n")},
                                          {"fileLock", StringHelper::Join(fileNames, "\n")}});
    // A write that still holds the file lock ends the pass itself; clearing the state now
    // would let a second pass write the same file at the same time.
    if (!fileNames.empty()) return;
    _isSaving = false;
    _saveStartDate.reset();
}

void BaseStorage::StartWatchdog() {
    auto* updater = SystemCore::Updater.Get();
    if (!updater) return;
    _watchdog = updater->StartCoroutine(Watchdog(this));
}

// Loops without end; the destructor's StopCoroutine is what ends it.
Engine::Routine BaseStorage::Watchdog(BaseStorage* storage) {
    const Engine::WaitForSeconds wait(WatchdogPeriodSeconds);
    while (true) {
        co_await wait;
        storage->CheckSave(Base::Clock::UtcNowMs());
    }
}

std::vector<std::string> BaseStorage::LockNames(const Monitor& lock) const {
    std::lock_guard guard(_lockLogs);
    auto it = _locks.find(&lock);
    if (it == _locks.end()) return {};
    const LockStack& stack = it->second;
    const auto top = stack.names.begin() + static_cast<std::ptrdiff_t>(stack.depth);
    // With names {A, B, C} and depth 2, C is a leftover and the result is {B, A}.
    return {std::make_reverse_iterator(top), stack.names.rend()};
}

std::string_view BaseStorage::LockContext(const Monitor& lock) const { return &lock == &_lockData ? "data" : "file"; }

void BaseStorage::EnterLockCheck(Monitor& lock, std::string_view name) {
    {
        // This scope must close before LockNames, which takes the same non-recursive mutex and
        // would otherwise deadlock.
        std::lock_guard guard(_lockLogs);
        if (_locks[&lock].depth == 0) return;
    }
    // The locks are recursive, so a nested entry does not block; it is only reported, as "'held'
    // => 'new'".
    std::vector<std::string> held = LockNames(lock);
    DebugTracking("EnterLock Invalid context", {{"context", std::string(LockContext(lock))},
                                                {"details", "'" + StringHelper::Join(held, ", ") + "' => '" + std::string(name) + "'"}});
}

void BaseStorage::EnterLock(Monitor& lock, std::string_view name) {
    EnterLockCheck(lock, name);
    std::lock_guard guard(_lockLogs);
    LockStack& stack = _locks[&lock];
    if (stack.depth < stack.names.size())
        stack.names[stack.depth].assign(name);
    else
        stack.names.emplace_back(name);
    ++stack.depth;
}

void BaseStorage::ExitLock(Monitor& lock) {
    std::size_t depth = 0;
    {
        std::lock_guard guard(_lockLogs);
        depth = _locks[&lock].depth;
    }
    // One name is expected here: 0 means an exit without an entry, 2 or more a nested entry.
    if (depth != 1) {
        std::vector<std::string> held = LockNames(lock);
        DebugTracking("ExitLock Invalid empty context",
                      {{"context", std::string(LockContext(lock))}, {"details", "'" + StringHelper::Join(held, ", ") + "'"}});
    }
    std::lock_guard guard(_lockLogs);
    LockStack& stack = _locks[&lock];
    // Depth is unsigned, so going below 0 would wrap to a huge value.
    if (stack.depth > 0) --stack.depth;
}

void BaseStorage::DebugTracking(const std::string& errorType, const std::vector<Param>& params) {
    // The message is passed as an argument, so braces inside it are not read as placeholders.
    Log::ErrorCategory(kLogId, "{0}", Message(errorType, params));
    TrackingManager::Properties properties{{"type", errorType}};
    for (const Param& p : params)
        if (!p.name.empty()) properties[p.name] = p.value;
    // The values travel with the lambda, and the tracking manager is looked up only when it runs,
    // as it may be absent then.
    Loom::QueueOnMainThread([properties = std::move(properties)] {
        if (auto* tracking = TrackingManager::Instance()) tracking->LogEvent("[BUG SAVE]", properties);
    });
}

void BaseStorage::DebugTrackingInfo(const std::string& errorType, const std::vector<Param>& params) {
    Log::TraceCategory(kLogId, "{0}", Message(errorType, params));
}

}  // namespace Framework::Save
