/*
 * Hands the object to the engine's batching utility at start; children added later are not
 * included.
 */
#include "framework/diagnostics/render/StaticBatching.h"

#include "platform/engine/StaticBatchingUtility.h"

namespace Framework::Diagnostics {

void StaticBatching::Start() { Engine::StaticBatchingUtility::Combine(gameObject()); }

}  // namespace Framework::Diagnostics
