#pragma once
// The patch manager's hook into the update loop: quitting ends the update in progress as
// cancelled, and resuming from a pause restarts detection.

#include "core/ISystem.h"

namespace Framework::Patch {

class PatchManager;

class PatchManagerUpdater final : public ISystem {
public:
    // Registers itself with the update loop when there is one (once).
    explicit PatchManagerUpdater(PatchManager* manager);
    ~PatchManagerUpdater() override;
    PatchManagerUpdater(const PatchManagerUpdater&) = delete;
    PatchManagerUpdater& operator=(const PatchManagerUpdater&) = delete;

    void Update() override {}
    void OnQuit() override;
    void OnPause(bool paused) override;

    PatchManager* Manager() const { return _manager; }
    // Adds the updater to the update loop unless it is there already.
    void Register();

private:
    PatchManager* _manager;
    bool _registered = false;
};

}  // namespace Framework::Patch
