#include "framework/diagnostics/debug/DebugTrustedClockScripts.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "core/util/StringHelper.h"
#include "framework/app/TrustedClock.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/utils/UIUtils.h"
#include "framework/user/QRUserData.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"

namespace Framework::Diagnostics {

using UI::UIUtils;

std::string CalderFramework_UI_Debug_TrustedClockDebug_Root::TimeText(const Base::DateTime& time) {
    return time.ToString(TimePattern, Base::Culture::Invariant());
}

void CalderFramework_UI_Debug_TrustedClockDebug_Root::OnInit(QuorWin::QRWElement* element, QuorWin::QRWContainer*) {
    texts = {};
    values = {};
    UpdateTime(element);
}

void CalderFramework_UI_Debug_TrustedClockDebug_Root::UpdateTime(QuorWin::QRWElement* element) {
    TrustedClock* clock = TrustedClock::Instance();
    texts.clear();
    values.clear();
    const Base::DateTime device = Base::Clock::Now();
    const auto before = [&](std::int64_t seconds) { return Any(TimeText(device.AddSeconds(static_cast<double>(-seconds)))); };
    // The user record's correction; none before the user data exists.
    std::optional<std::int64_t> correction;
    if (const std::shared_ptr<User::QRUserData> user = User::QRUserData::Instance()) correction = user->SteadyclockLocalOffset();

    AddValue(element, "Unbiased", Any(TimeText(clock->Now())));
    AddValue(element, "", Any(std::string()));
    AddValue(element, "Unbiased online", clock->onlineTimeOffset ? before(*clock->onlineTimeOffset) : Any());
    AddValue(element, "Unbiased local", before(clock->localTimeOffset));
    AddValue(element, "Unbiased local (fixed)", correction ? before(clock->localTimeOffset + *correction) : Any());
    AddValue(element, "", Any(std::string()));
    AddValue(element, "Local", Any(TimeText(device)));
    AddValue(element, "", Any(std::string()));
    AddValue(element, "onlineTimeOffset", clock->onlineTimeOffset ? Any(*clock->onlineTimeOffset) : Any());
    AddValue(element, "localTimeOffset", Any(clock->localTimeOffset));
    AddValue(element, "LocalTrustedClockOffset", correction ? Any(*correction) : Any());

    UIUtils::SetText(UIUtils::FindChild(element, "Texts").get(), StringHelper::Join(texts, "\n"), {});
    UIUtils::SetText(UIUtils::FindChild(element, "Values").get(), StringHelper::Join(values, "\n"), {});
    QuorScript::Host::ScriptUtils::CallDelayed(RefreshSeconds, element->shared_from_this(), "UpdateTime", {});
}

void CalderFramework_UI_Debug_TrustedClockDebug_Root::AddValue(QuorWin::QRWElement*, const std::string& text,
                                                               const Any& value) {
    texts.push_back(text);
    values.push_back(value.HasValue() ? value.ToString() : AbsentValue);
}

void CalderFramework_UI_Debug_TrustedClockDebug_Root::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_TrustedClockDebug_Root>& t) {
    t.Name("Framework.Diagnostics", "CalderFramework_UI_Debug_TrustedClockDebug_Root")
        .StaticMethod("OnInit", &OnInit, {"element", "window"})
        .StaticMethod("UpdateTime", &UpdateTime, {"element"})
        .StaticMethod("AddValue", &AddValue, {"element", "text", "value"});
}

void CalderFramework_UI_Debug_TrustedClockDebug_Root_BG::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_TrustedClockDebug_Root_BG>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_TrustedClockDebug_Root_BG");
}

void CalderFramework_UI_Debug_TrustedClockDebug_Root_Close::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_TrustedClockDebug_Root_Close>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_TrustedClockDebug_Root_Close");
}

void CalderFramework_UI_Debug_TrustedClockDebug_Root_Toggle::UpdateColor(QuorWin::QRWElement* element) {
    UIUtils::SetColor(element, std::string(TrustedClock::DebugOnlineDisabled ? DisabledColor : EnabledColor));
}
void CalderFramework_UI_Debug_TrustedClockDebug_Root_Toggle::OnActivated(QuorWin::QRWElement* element,
                                                                         QuorWin::QRWContainer*) {
    UpdateColor(element);
}
void CalderFramework_UI_Debug_TrustedClockDebug_Root_Toggle::OnClick(QuorWin::QRWElement* element, QuorWin::QRWContainer*) {
    TrustedClock::DebugOnlineDisabled = !TrustedClock::DebugOnlineDisabled;
    UpdateColor(element);
}
void CalderFramework_UI_Debug_TrustedClockDebug_Root_Toggle::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_TrustedClockDebug_Root_Toggle>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_TrustedClockDebug_Root_Toggle");
    t.StaticMethod("UpdateColor", &UpdateColor, {"element"}).StaticMethod("OnActivated", &OnActivated, {"element", "window"});
}

void AddDebugTrustedClockScripts(Module& m) {
    AddType<CalderFramework_UI_Debug_TrustedClockDebug_Root>(m);
    AddType<CalderFramework_UI_Debug_TrustedClockDebug_Root_BG>(m);
    AddType<CalderFramework_UI_Debug_TrustedClockDebug_Root_Close>(m);
    AddType<CalderFramework_UI_Debug_TrustedClockDebug_Root_Toggle>(m);
}

}  // namespace Framework::Diagnostics
