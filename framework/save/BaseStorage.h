#pragma once
// The base of every storage: the save cycle (dirty flag, enabling, the save timer, the start
// and end of a save pass), the data and file locks with a tracking of who holds them, and
// the save system's reports.
//
// A storage is made disabled. Update (every frame) runs a timed pass when the framework is
// initialised, no pass runs, the storage is enabled, its timer fired and it is dirty. A pass
// (Save) clears the dirty flag and must be ended with EndSave by the write.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/IStorage.h"
#include "framework/save/IStorageTimer.h"
#include "platform/engine/Routine.h"

namespace Framework::Save {

class BaseStorage : public IStorage {
public:
    using Monitor = std::recursive_mutex;
    // A named value of a report.
    struct Param {
        std::string name;
        std::string value;
    };

    ~BaseStorage() override;
    BaseStorage(const BaseStorage&) = delete;
    BaseStorage& operator=(const BaseStorage&) = delete;

    // One save pass, when none runs and the storage is enabled.
    virtual void Save(bool asyncSave);
    void NotifyChanges(const SaveChangesInfo& change) override { (void)change; }
    virtual std::optional<std::string> GetSave() { return std::nullopt; }
    virtual void Initialize() {}
    virtual bool Validate() { return true; }

    void Update();
    void ForceSave();
    void Enable();
    void Disable();

    std::int32_t SaveCount() const { return _savesCount; }
    bool IsAsync() const { return _isAsync; }
    void SetIsAsync(bool value) { _isAsync = value; }
    IStorageTimer* Timer() const { return _timer.get(); }
    void SetTimer(std::unique_ptr<IStorageTimer> timer);
    bool IsSaving() const { return _isSaving; }
    bool IsDirty() const { return _isDirty; }
    bool CanSave() const { return _canSave; }
    void SetAsDirty() { _isDirty = true; }
    // The wall-clock time (ms, Base::Clock) the running pass began; absent when none runs.
    std::optional<std::int64_t> SaveStartDate() const { return _saveStartDate; }

    // Reports a failure: logged at error level under "Save" (the error type, then a line
    // "name: value" per named pair) and sent as the tracking event "[BUG SAVE]" from the
    // main thread, with "type" and the named pairs. Pairs with an empty name are left out.
    static void DebugTracking(const std::string& errorType, const std::vector<Param>& params = {});
    // The same message at trace level; no event.
    static void DebugTrackingInfo(const std::string& errorType, const std::vector<Param>& params = {});

    // Checks a pass that runs too long: when one began at least WatchdogLimitMs ago, reports
    // "Should have occured" with the locks held; ends the pass unless a write holds the file
    // lock. The watchdog routine calls it every WatchdogPeriodSeconds of game time.
    void CheckSave(std::int64_t nowMs);
    static constexpr float WatchdogPeriodSeconds = 0.5f;
    static constexpr std::int64_t WatchdogLimitMs = 5000;

    // The storage's name in reports.
    virtual std::string Name() const { return {}; }

    // The names registered on a lock, top of the stack first.
    std::vector<std::string> LockNames(const Monitor& lock) const;

protected:
    BaseStorage();

    virtual void SaveSync() = 0;
    virtual void SaveAsync() = 0;
    virtual void OnBeginSave() {}
    virtual void EndSave();
    virtual void OnEndSave() {}
    void BeginSave();

    // Lock tracking: call EnterLock right after taking a lock and ExitLock right before
    // leaving it.
    void EnterLock(Monitor& lock, std::string_view name);
    void ExitLock(Monitor& lock);
    Monitor& DataLock() { return _lockData; }
    Monitor& FileLock() { return _lockFile; }

    // Starts the watchdog routine on the update-loop component (local storages).
    void StartWatchdog();

private:
    static Engine::Routine Watchdog(BaseStorage* storage);
    void EnterLockCheck(Monitor& lock, std::string_view name);
    std::string_view LockContext(const Monitor& lock) const;

    bool _isSaving = false;
    bool _isDirty = false;
    bool _canSave = false;
    bool _isAsync = true;
    std::unique_ptr<IStorageTimer> _timer;
    mutable std::mutex _lockLogs;
    // The names registered on a lock, bottom of the stack first: the first `depth` of
    // `names`; the texts beyond stay for reuse, so that registering allocates nothing once
    // the stack has been as deep before.
    struct LockStack {
        std::vector<std::string> names;
        std::size_t depth = 0;
    };
    std::map<const Monitor*, LockStack> _locks;
    Monitor _lockData;
    Monitor _lockFile;
    std::optional<std::int64_t> _saveStartDate;
    std::int32_t _savesCount = 0;
    Engine::RoutineHandle _watchdog;
};

}  // namespace Framework::Save
