/*
 * Extends the activity made by FakeActivity with a class name and a share method, then registers
 * it under the configured class name. CurrentActivity finds it only if that name equals
 * kPlayerClass.
 */
#include "platform/engine/android/FakeMainActivity.h"

namespace Engine::Android {

void FakeMainActivity::Register() const {
    std::shared_ptr<JavaObject> activity = launch.MakeActivity();
    auto type = std::make_shared<JavaObject>();
    const std::string name = reportedClassName.empty() ? className : reportedClassName;
    type->Define("getName", [name](const std::vector<JavaValue>&) -> JavaValue { return name; });
    activity->Define("getClass", [type](const std::vector<JavaValue>&) -> JavaValue { return type; });
    // Captures the shared pointer, so calls append to the same list the test holds.
    activity->Define("ShareMedia", [shares = shares](const std::vector<JavaValue>& args) -> JavaValue {
        shares->push_back(args);
        return {};
    });
    auto cls = std::make_shared<JavaClass>();
    cls->SetStatic("currentActivity", activity);
    JavaClass::Register(className, cls);
}

}  // namespace Engine::Android
