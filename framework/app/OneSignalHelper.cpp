/*
 * Keeps the start flag and player id in static members, one state for the whole process; the tag
 * calls discard their arguments.
 */
#include "framework/app/OneSignalHelper.h"

#include "core/Log.h"

namespace Framework {

void OneSignalHelper::Initialize(Engine::GameObject&) { isInitialized = true; }

void OneSignalHelper::OnPlayerIdReceived(const std::string& playerID, const std::string&) {
    Log::TraceCategory(LogId, "PlayerId: {0}", playerID);
    playerId = playerID;
}

void OneSignalHelper::SetTags(const std::map<std::string, Any>&) {}
void OneSignalHelper::ClearTags(const std::vector<std::string>&) {}

}  // namespace Framework
