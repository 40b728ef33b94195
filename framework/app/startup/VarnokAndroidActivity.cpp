#include "framework/app/startup/VarnokAndroidActivity.h"

#include "core/Log.h"

namespace Framework {

using Engine::Android::AsObject;
using Engine::Android::JavaClass;
using Engine::Android::JavaObject;

namespace {
struct ActivityState {
    std::string className = "com.varnok.cellblock.VarnokActivity";
    std::shared_ptr<JavaObject> instance;
    bool verifiedActivityType = false;
};
ActivityState& ActivityStateOf() {
    static ActivityState state;
    return state;
}
}  // namespace

std::string VarnokAndroidActivity::activityClassName() { return ActivityStateOf().className; }
void VarnokAndroidActivity::SetActivityClassName(std::string value) { ActivityStateOf().className = std::move(value); }

std::shared_ptr<JavaObject> VarnokAndroidActivity::GetActivity() {
    ActivityState& state = ActivityStateOf();
    std::shared_ptr<JavaObject> activity = AsObject(JavaClass::Find(state.className)->GetStatic("currentActivity"));
    state.verifiedActivityType = false;
    if (activity) {
        const auto type = AsObject(activity->Call("getClass"));
        const auto name = type ? type->Call("getName") : Engine::Android::JavaValue{};
        const auto* text = std::get_if<std::string>(&name);
        state.verifiedActivityType = text != nullptr && *text == state.className;
    }
    return activity;
}

std::shared_ptr<JavaObject> VarnokAndroidActivity::Instance() {
    ActivityState& state = ActivityStateOf();
    if (!state.instance) state.instance = GetActivity();
    if (!state.verifiedActivityType) {
        Log::ErrorCategory("VarnokAndroidActivity",
                           "Invalid mainActivityType, please check your AndroidManifest.xml and use {0} if you want to "
                           "access to VarnokAndroidActivity.instance",
                           state.className);
    }
    return state.instance;
}

void VarnokAndroidActivity::Forget() {
    ActivityStateOf().instance = nullptr;
    ActivityStateOf().verifiedActivityType = false;
}

std::shared_ptr<JavaObject> VarnokAndroidActivity::GetIntent() {
    const std::shared_ptr<JavaObject> activity = Instance();
    if (!activity) return nullptr;
    return AsObject(activity->Call("getIntent"));
}

std::optional<std::string> VarnokAndroidActivity::GetIntentUri() {
    const std::shared_ptr<JavaObject> intent = GetIntent();
    if (!intent) return std::nullopt;
    const std::shared_ptr<JavaObject> data = AsObject(intent->Call("getData"));
    if (!data) return std::nullopt;
    const Engine::Android::JavaValue text = data->Call("toString");
    const auto* uri = std::get_if<std::string>(&text);
    if (uri == nullptr || uri->empty()) return std::nullopt;
    return *uri;
}

}  // namespace Framework
