/*
 * Checks the C++ doubles for Java classes, which are found by name while registered and throw
 * AndroidJavaException for a missing class, field or method. A fake activity hands out its intent,
 * extras and data through calls by method name. Each test unregisters what it registered, so that
 * nothing stays behind for the next.
 */
#include <gtest/gtest.h>

#include "platform/engine/android/AndroidJava.h"

using namespace Engine::Android;

TEST(AndroidJava, MissingClassFieldOrMethodThrowsAsThePlatformDoes) {
    EXPECT_THROW(JavaClass::Find("no.such.Class"), AndroidJavaException);
    auto cls = std::make_shared<JavaClass>();
    cls->SetStatic("answer", std::int64_t{42});
    // Arguments arrive as variants and std::get throws on another type, hence the explicit
    // std::int64_t{4} in the call below, which gives 8.
    cls->Define("twice", [](const std::vector<JavaValue>& a) -> JavaValue { return std::get<std::int64_t>(a[0]) * 2; });
    JavaClass::Register("test.Numbers", cls);
    auto found = JavaClass::Find("test.Numbers");
    EXPECT_EQ(std::get<std::int64_t>(found->GetStatic("answer")), 42);
    EXPECT_EQ(std::get<std::int64_t>(found->Call("twice", {std::int64_t{4}})), 8);
    EXPECT_THROW(found->GetStatic("missing"), AndroidJavaException);
    EXPECT_THROW(found->Call("missing"), AndroidJavaException);
    JavaClass::Unregister("test.Numbers");
    EXPECT_THROW(JavaClass::Find("test.Numbers"), AndroidJavaException);
}

TEST(AndroidJava, CurrentActivityOnlyWhileAFakeIsRegistered) {
    EXPECT_EQ(CurrentActivity(), nullptr);
    FakeActivity fake;
    fake.extras = std::map<std::string, std::string>{{"k", "v"}};
    fake.dataUri = "app://x?a=1";
    fake.Register();
    auto activity = CurrentActivity();
    ASSERT_NE(activity, nullptr);
    auto intent = AsObject(activity->Call("getIntent"));
    ASSERT_NE(intent, nullptr);
    EXPECT_TRUE(std::get<bool>(AsObject(intent->Call("getExtras"))->Call("containsKey", {std::string("k")})));
    EXPECT_EQ(std::get<std::string>(AsObject(intent->Call("getData"))->Call("toString")), "app://x?a=1");
    FakeActivity::Unregister();
    EXPECT_EQ(CurrentActivity(), nullptr);
}
