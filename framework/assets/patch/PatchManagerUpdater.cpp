/*
 * Forwards quit and resume from the update loop to a manager it holds by plain pointer, so that
 * manager must outlive it.
 */
#include "framework/assets/patch/PatchManagerUpdater.h"

#include "core/SystemUpdater.h"
#include "framework/assets/patch/PatchManager.h"

namespace Framework::Patch {

PatchManagerUpdater::PatchManagerUpdater(PatchManager* manager) : _manager(manager) { Register(); }

PatchManagerUpdater::~PatchManagerUpdater() {
    if (_registered && SystemUpdater::Updater() != nullptr) SystemUpdater::RemoveSystem(this);
}

void PatchManagerUpdater::Register() {
    // Without an update loop _registered stays false, so a later call can still add the system.
    if (_registered || SystemUpdater::Updater() == nullptr) return;
    SystemUpdater::AddSystem(this);
    _registered = true;
}

void PatchManagerUpdater::OnQuit() { _manager->OnApplicationQuit(); }

void PatchManagerUpdater::OnPause(bool paused) {
    if (!paused) _manager->RestartDetection();
}

}  // namespace Framework::Patch
