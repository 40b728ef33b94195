/*
 * Fills the UI layer's table of particle hooks with the manager's functions, so that layer can use
 * effects without depending on this library.
 */
#include "framework/util/ui/UtilUIModule.h"

#include <mutex>

#include "core/util/Any.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/utils/UIUtils.h"
#include "framework/util/ui/UIParticleManager.h"

namespace Framework {

void RegisterUtilUIModule() {
    static std::once_flag once;
    // Concurrent callers wait here until the table is filled, and if the registration throws, the
    // next call runs it again.
    std::call_once(once, [] {
        UI::RegisterUIModule();
        UI::UIUtils::ParticleHooks& hooks = UI::UIUtils::particleHooks;
        hooks.AddParticle = &UIParticleManager::AddParticle;
        hooks.PlayParticle = &UIParticleManager::PlayParticle;
        hooks.RemoveParticle = &UIParticleManager::RemoveParticle;
        hooks.RemoveAllParticles = &UIParticleManager::RemoveAllParticles;
        hooks.HasParticle = &UIParticleManager::HasParticle;
        hooks.HasAnyParticle = &UIParticleManager::HasAnyParticle;
        hooks.SystemOf = [](const UIParticle& particle) { return particle.pS(); };
        hooks.ScriptValue = [](const std::shared_ptr<UIParticle>& particle) { return Any::Shared(particle); };
    });
}

}  // namespace Framework
