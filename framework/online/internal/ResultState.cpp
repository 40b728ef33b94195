/*
 * Logs the warning ResultState::Finish asks for, so the template's header needs no Debug include.
 */
#include "framework/online/internal/ResultState.h"

#include "platform/engine/Debug.h"

namespace Framework::Online::Internal {

void WarnUnusedRetryPolicy() {
    Engine::Debug::LogWarning("[Online] A retry policy was provided but the operation does not support retries");
}

}  // namespace Framework::Online::Internal
