#pragma once
// The base of the cloud save's fetchers: they look for a more advanced save among the
// player's identities, ask the player through the user-choice routine (set by the
// application) and deserialise the save found.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/util/Any.h"
#include "framework/save/SaveMetadata.h"
#include "platform/engine/Routine.h"

namespace Framework::Save {

class CloudSaveFetchAdapter {
public:
    // Runs while the player is asked; it must report the answer through
    // CloudSaveService::OnUserApplyChoice before it ends.
    using UserChoiceRoutine = std::function<Engine::Routine(SaveMetadata metadata)>;

    virtual ~CloudSaveFetchAdapter() = default;

    UserChoiceRoutine userChoiceRoutine;

    virtual std::string LogId() const = 0;
    virtual bool IsAvailable() = 0;
    virtual float Progress() const = 0;
    virtual bool Started() const = 0;
    virtual bool IsFinnished() const = 0;
    virtual Engine::Routine Start() = 0;
    virtual void Stop() = 0;
    virtual void OnUserChoice(bool chooseToApply) = 0;
    // None while nothing was deserialised.
    virtual const std::optional<std::vector<Any>>& GetFetchedSaveData() const = 0;
    virtual void OnSavedApplied(bool applied) = 0;

    bool CheckInit() const {
        if (userChoiceRoutine) return true;
        Log::WarningCategory(LogId(), "userChoiceRoutine not set, cannot ask player for confirmation => Fetching process: END");
        return false;
    }
};

}  // namespace Framework::Save
