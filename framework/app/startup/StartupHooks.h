#pragma once
// The services the start-up starts that come with libraries of their own: each is one
// function those libraries set, and a step whose function is empty does nothing. The entry
// component calls them at its steps (see MainBase.h):
//
//   StartupHooks::AnalyticsSessionStart = [] { ... };
//
// PushAndCrashStart is the app-services SDK's start (FirebaseHelper::InitFirebase) and
// CrashFeedbackReporter the reporter's (HockeyAppHelper::Initialize with an empty URL) unless
// replaced; Reset gives them back.
//
// Main thread only.

#include <functional>

#include "framework/app/AppLaunch.h"
#include "framework/app/FirebaseHelper.h"
#include "framework/app/HockeyAppHelper.h"
#include "framework/app/PushNotifHelper.h"

namespace Engine {
class GameObject;
}

namespace Framework {

struct StartupHooks {
    // "InitialSetups" a: push messaging with its crash-reporting companion.
    static inline std::function<void()> PushAndCrashStart = &FirebaseHelper::InitFirebase;
    // "HockeyAppHelper": the crash/feedback reporter, with the entry object.
    static void StartCrashFeedbackReporter(Engine::GameObject& entry) { HockeyAppHelper::Initialize(entry, ""); }
    static inline std::function<void(Engine::GameObject& entry)> CrashFeedbackReporter = &StartCrashFeedbackReporter;
    // "FrameworkEnd": launch events and links, then push messaging with the entry object.
    static inline std::function<void()> LaunchEvents = &AppLaunch::Initialize;
    static inline std::function<void(Engine::GameObject& entry)> PushMessaging = &PushNotifHelper::Initialize;
    // The tracking start: the analytics session, then attribution with the entry object.
    static inline std::function<void()> AnalyticsSessionStart;
    static inline std::function<void(Engine::GameObject& entry)> AttributionStart;
    // The entry object's destruction: the analytics session ends.
    static inline std::function<void()> AnalyticsSessionEnd;
    // InitAds: installs the adapter when the advertisement manager has none.
    static inline std::function<void()> AdsStart;

    // Empties every function but PushAndCrashStart, CrashFeedbackReporter, LaunchEvents and
    // PushMessaging, which are the SDKs' starts, the launch events' start and the push entry
    // point again.
    static void Reset() {
        PushAndCrashStart = &FirebaseHelper::InitFirebase;
        CrashFeedbackReporter = &StartCrashFeedbackReporter;
        LaunchEvents = &AppLaunch::Initialize;
        PushMessaging = &PushNotifHelper::Initialize;
        AnalyticsSessionStart = nullptr;
        AttributionStart = nullptr;
        AnalyticsSessionEnd = nullptr;
        AdsStart = nullptr;
    }
};

}  // namespace Framework
