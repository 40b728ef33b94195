/*
 * Answers the start-up call with one error line under its own category.
 */
#include "framework/app/PushWooshHelper.h"

#include "core/Log.h"

namespace Framework {

void PushWooshHelper::Initialize(Engine::GameObject&) { Log::ErrorCategory(LogId, "USE_PUSHWOOSH isn't defined"); }

}  // namespace Framework
