/*
 * Gives the push-messaging calls empty bodies that ignore their arguments and return at once.
 */
#include "framework/app/PushNotifHelper.h"

namespace Framework {

void PushNotifHelper::Initialize(Engine::GameObject&) {}
void PushNotifHelper::SetTags(const std::map<std::string, Any>&) {}
void PushNotifHelper::ClearTags(const std::vector<std::string>&) {}

}  // namespace Framework
