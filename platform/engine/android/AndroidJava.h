#pragma once
// The engine's bridge to Android classes, headless. A JavaObject is a bag of named instance
// methods; a JavaClass adds static fields and static methods and is found by its full name
// in a registry. Calling a method or reading a field that is not there, or finding a class
// that is not registered, throws AndroidJavaException, as the platform's bridge does; a
// method may also throw it to stand for an error raised on the Java side. Interface
// proxies are objects whose methods the native side supplies (Define on a new object).
//
// On Linux no class is registered, so there is no current activity unless a test registers
// one (FakeActivity builds the activity, its launch intent, the extras bundle and the data
// URI). Everything runs on the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Exception.h"

namespace Engine::Android {

class AndroidJavaException : public Base::Exception {
public:
    explicit AndroidJavaException(std::string message) : Base::Exception(std::move(message)) {}
    std::string TypeName() const override { return "AndroidJavaException"; }
};

class JavaObject;
// A Java value: null, a boolean, an integer, a text, an object or an array of texts.
using JavaValue =
    std::variant<std::monostate, bool, std::int64_t, std::string, std::shared_ptr<JavaObject>, std::vector<std::string>>;

class JavaObject {
public:
    using Method = std::function<JavaValue(const std::vector<JavaValue>& args)>;
    virtual ~JavaObject() = default;

    // Adds or replaces an instance method.
    void Define(const std::string& name, Method method) { methods_[name] = std::move(method); }
    bool HasMethod(const std::string& name) const { return methods_.count(name) != 0; }
    // Calls an instance method; throws AndroidJavaException when it is missing.
    JavaValue Call(const std::string& name, const std::vector<JavaValue>& args = {}) const;

private:
    std::map<std::string, Method> methods_;
};

class JavaClass : public JavaObject {
public:
    void SetStatic(const std::string& field, JavaValue value) { fields_[field] = std::move(value); }
    // Reads a static field; throws AndroidJavaException when it is missing.
    const JavaValue& GetStatic(const std::string& field) const;

    // The registry of classes by full name. Find throws AndroidJavaException for a class
    // not registered.
    static void Register(const std::string& name, std::shared_ptr<JavaClass> cls);
    static void Unregister(const std::string& name);
    static std::shared_ptr<JavaClass> Find(const std::string& name);

private:
    std::map<std::string, JavaValue> fields_;
};

// The object held by a value, or null when it holds none.
std::shared_ptr<JavaObject> AsObject(const JavaValue& value);

// The class whose static field "currentActivity" is the running activity.
inline constexpr const char* kPlayerClass = "com.cellblock.engine.Player";
// The current activity: none when the player class is not registered or its field holds
// no object. Throws nothing.
std::shared_ptr<JavaObject> CurrentActivity();

// A fake activity for tests: getIntent gives its launch intent, whose getExtras gives the
// bundle (or null without extras) with containsKey, and whose getData gives the data URI
// (or null) with toString. Register makes it the current activity; Unregister removes it.
struct FakeActivity {
    std::optional<std::map<std::string, std::string>> extras;
    std::optional<std::string> dataUri;
    bool hasIntent = true;

    void Register() const;
    static void Unregister();
    // The activity with getIntent, registered nowhere.
    std::shared_ptr<JavaObject> MakeActivity() const;
};

}  // namespace Engine::Android
