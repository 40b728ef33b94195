/*
 * Stores the nickname field's text in the profile through the HUD manager. Submitting and losing
 * focus share one helper, so both paths apply the same checks and store the same value.
 */
#include "game/menus/UI_MainMenu_MainMenu_Root_PlayerInfosMenu_Profil_Pseudo.h"

#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "game/flow/hud/HUDManager.h"
#include "platform/base/Exception.h"

namespace Game {

namespace {
void StorePseudoFieldText(Framework::QuorWin::QRWElement* field) {
    // The handlers receive a general element, so the cast guards against their being attached to a
    // widget that has no text.
    auto* edit = dynamic_cast<Framework::QuorWin::QRWEditText*>(field);
    if (!edit) throw Base::InvalidCastException("The nickname field is not an edit text");
    HUDManager* hud = HUDManager::Instance();
    if (!hud) throw Base::NullReferenceException("No HUD manager to store the nickname");
    // The text is passed on unchanged, with no trimming and no test for an empty field.
    hud->SetPseudo(edit->Text());
}
}  // namespace

void UI_MainMenu_MainMenu_Root_PlayerInfosMenu_Profil_Pseudo::OnEditTextValidated(QRWElement* field) {
    StorePseudoFieldText(field);
}

void UI_MainMenu_MainMenu_Root_PlayerInfosMenu_Profil_Pseudo::OnEditTextUnselected(QRWElement* field) {
    StorePseudoFieldText(field);
}

void UI_MainMenu_MainMenu_Root_PlayerInfosMenu_Profil_Pseudo::Reflect(
    Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_PlayerInfosMenu_Profil_Pseudo>& t) {
    t.Name("Game", "UI_MainMenu_MainMenu_Root_PlayerInfosMenu_Profil_Pseudo")
        .StaticMethod("OnEditTextValidated", &OnEditTextValidated, {"field"})
        .StaticMethod("OnEditTextUnselected", &OnEditTextUnselected, {"field"});
}

}  // namespace Game
