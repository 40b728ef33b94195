/*
 * Marks the button whose level matches the manager's current one, and applies a level on a click.
 * Both go through one accessor that turns a missing manager into an exception.
 */
#include "game/menus/internal/QualityButton.h"

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/flow/Main.h"
#include "game/menus/internal/MenuScreens.h"
#include "platform/base/Exception.h"

namespace Game::QualityButton {

using Framework::Diagnostics::QualitySettingsManager;

namespace {

QualitySettingsManager& QualityButtonManager() {
    QualitySettingsManager* quality = QualitySettingsManager::Instance();
    if (!quality) throw Base::NullReferenceException("No quality settings manager");
    return *quality;
}

}  // namespace

void Activate(Framework::QuorWin::QRWElement* button, std::int32_t level) {
    if (!button) throw Base::NullReferenceException("No quality button");
    // A button of another level keeps the image it already has.
    if (QualityButtonManager().currentQualityIndex == level) Framework::UI::UIUtils::SetImage(button, CurrentChoiceImage);
}

void Choose(std::int32_t level) {
    // Applied before the window opens: without a manager this throws and the window is not
    // changed.
    QualityButtonManager().ApplyQuality(level);
    MenuScreens::Open(Main::LoadingScreen);
}

}  // namespace Game::QualityButton
