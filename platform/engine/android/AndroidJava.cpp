/*
 * Implements the headless Java bridge: lookups of methods, static fields and classes by name, and
 * a fake activity built from them. Calls go through std::function objects held in maps, and a
 * missing name becomes an exception named after the matching Java error. FakeActivity nests its
 * objects from the inside out, each captured by the method that returns it, so the activity keeps
 * the whole chain alive.
 */
#include "platform/engine/android/AndroidJava.h"

#include <optional>

namespace Engine::Android {

namespace {
// Built on first use, so a class can be registered even while other static objects are still being
// initialised.
std::map<std::string, std::shared_ptr<JavaClass>>& Classes() {
    static std::map<std::string, std::shared_ptr<JavaClass>> classes;
    return classes;
}
}  // namespace

JavaValue JavaObject::Call(const std::string& name, const std::vector<JavaValue>& args) const {
    auto it = methods_.find(name);
    if (it == methods_.end()) throw AndroidJavaException("java.lang.NoSuchMethodError: " + name);
    return it->second(args);
}

const JavaValue& JavaClass::GetStatic(const std::string& field) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) throw AndroidJavaException("java.lang.NoSuchFieldError: " + field);
    return it->second;
}

void JavaClass::Register(const std::string& name, std::shared_ptr<JavaClass> cls) { Classes()[name] = std::move(cls); }
void JavaClass::Unregister(const std::string& name) { Classes().erase(name); }

std::shared_ptr<JavaClass> JavaClass::Find(const std::string& name) {
    auto it = Classes().find(name);
    if (it == Classes().end()) throw AndroidJavaException("java.lang.ClassNotFoundException: " + name);
    return it->second;
}

std::shared_ptr<JavaObject> AsObject(const JavaValue& value) {
    // A value of another kind and an object value holding a null pointer both come out as nullptr,
    // so callers need a single check.
    if (auto p = std::get_if<std::shared_ptr<JavaObject>>(&value)) return *p;
    return nullptr;
}

std::shared_ptr<JavaObject> CurrentActivity() {
    // Covers both an unregistered player class and one without the field; either means there is no
    // activity.
    try {
        return AsObject(JavaClass::Find(kPlayerClass)->GetStatic("currentActivity"));
    } catch (const AndroidJavaException&) {
        return nullptr;
    }
}

void FakeActivity::Register() const {
    auto player = std::make_shared<JavaClass>();
    player->SetStatic("currentActivity", MakeActivity());
    JavaClass::Register(kPlayerClass, player);
}

std::shared_ptr<JavaObject> FakeActivity::MakeActivity() const {
    auto intent = std::shared_ptr<JavaObject>();
    if (hasIntent) {
        intent = std::make_shared<JavaObject>();
        std::shared_ptr<JavaObject> bundle;
        if (extras) {
            bundle = std::make_shared<JavaObject>();
            // Copied, so the bundle goes on answering after the FakeActivity is changed or
            // destroyed; such a change shows only after another Register.
            auto keys = *extras;
            bundle->Define("containsKey", [keys](const std::vector<JavaValue>& args) -> JavaValue {
                // A missing argument or one that is not text reads as a key not found instead of
                // throwing.
                auto key = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
                return key != nullptr && keys.count(*key) != 0;
            });
        }
        intent->Define("getExtras", [bundle](const std::vector<JavaValue>&) -> JavaValue {
            // Returns the null alternative of JavaValue, since a null pointer would otherwise be
            // stored as an object value.
            if (!bundle) return {};
            return bundle;
        });
        std::shared_ptr<JavaObject> uri;
        if (dataUri) {
            uri = std::make_shared<JavaObject>();
            auto text = *dataUri;
            uri->Define("toString", [text](const std::vector<JavaValue>&) -> JavaValue { return text; });
        }
        intent->Define("getData", [uri](const std::vector<JavaValue>&) -> JavaValue {
            if (!uri) return {};
            return uri;
        });
    }
    auto activity = std::make_shared<JavaObject>();
    activity->Define("getIntent", [intent](const std::vector<JavaValue>&) -> JavaValue {
        if (!intent) return {};
        return intent;
    });
    return activity;
}

void FakeActivity::Unregister() { JavaClass::Unregister(kPlayerClass); }

}  // namespace Engine::Android
