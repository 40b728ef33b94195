/*
 * Keeps a label in step with one flag that lives in Options. OnInit shows the flag's present value
 * and OnClick inverts it; both pass the result to SetState, the one place that chooses the text.
 */
#include "game/menus/UI_MainMenu_MainMenu_Root_BottomMenu_BattleText.h"

#include "framework/app/AppVersion.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/common/Options.h"
#include "platform/base/Exception.h"

namespace Game {

void UI_MainMenu_MainMenu_Root_BottomMenu_BattleText::OnInit(QRWElement* label, QRWContainer*) {
    if (!label) throw Base::NullReferenceException("No offline toggle");
    // Hiding does not end the setup: the text is still set below, so the label matches the flag
    // whether it is visible or not.
    if (Framework::AppVersion::Environment() == Framework::AppVersion::ProductionEnvironment)
        Framework::UI::UIUtils::SetVisible(label, false);
    SetState(label, Options::Instance()->useOfflineFlow);
}

void UI_MainMenu_MainMenu_Root_BottomMenu_BattleText::OnClick(QRWElement* label, QRWContainer*) {
    Options* options = Options::Instance();
    // Inverted before the label is written, so a click on "online" stores true and shows
    // "offline".
    options->useOfflineFlow = !options->useOfflineFlow;
    SetState(label, options->useOfflineFlow);
}

// Changes the text alone; a call by its registered name leaves the flag in Options as it is.
void UI_MainMenu_MainMenu_Root_BottomMenu_BattleText::SetState(QRWElement* label, bool state) {
    if (!label) throw Base::NullReferenceException("No offline toggle");
    Framework::UI::UIUtils::SetText(label, state ? "offline" : "online", {});
}

void UI_MainMenu_MainMenu_Root_BottomMenu_BattleText::Reflect(
    Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_BottomMenu_BattleText>& t) {
    t.Name("Game", "UI_MainMenu_MainMenu_Root_BottomMenu_BattleText")
        .StaticMethod("OnInit", &OnInit, {"label", "window"})
        .StaticMethod("OnClick", &OnClick, {"label", "window"})
        .StaticMethod("SetState", &SetState, {"label", "state"});
}

}  // namespace Game
