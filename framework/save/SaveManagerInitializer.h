#pragma once
// The start-up task "Saves": within its Start, the save manager makes its storages
// (SaveManager::Initialize), takes the recovery fields, holds local and online saving, loads
// the configuration, initialises and loads every storage, adds the online storages of the
// parameters and takes their support provider, enables the local and then the online
// storages and joins the update loop; then the task finishes.
//
// On a first start (no configuration saved) the configuration storage is marked dirty once
// enabled, so the first save of everything (pause, quit) writes the new id.

#include <memory>

#include "core/BaseTask.h"
#include "framework/save/SaveSystemParameters.h"

namespace Framework::Save {

class SaveManagerInitializer final : public BaseTask {
public:
    explicit SaveManagerInitializer(std::shared_ptr<const SaveSystemParameters> parameters);
    void Start() override;

private:
    std::shared_ptr<const SaveSystemParameters> _parameters;
};

}  // namespace Framework::Save
