/*
 * Recomputes an element's place, width, scale and clipping when the screen size message arrives.
 * ReceiveMessage starts DoUpdate, which reads the window manager's areas and the element's record,
 * writes the results to the element, and lastly sets up its panel. The element's own Update
 * follows, once all values are in place.
 */
#include "framework/ui/behaviours/MatchSafeArea.h"

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/Vector4.h"
#include "platform/widgets/Panel.h"

namespace Framework::UI {

namespace {
constexpr float kSafeAreaRaise = 4;
}

bool MatchSafeArea::ReceiveMessage(std::string_view message) {
    if (message != "OnScreenSizeUpdated") return false;
    DoUpdate();
    if (auto element = Element()) element->Update();
    return true;
}

void MatchSafeArea::DoUpdate() {
    QuorWin::QRWWindowManager* manager = QuorWin::QRWWindowManager::Instance();
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (manager == nullptr || !element || !element->Model || !manager->IsSafeAreaActive()) return;
    const Geometry::Vector2 layout = manager->ProjectLayoutSize();
    const Geometry::Rect working = manager->GetWorkingArea();
    const Geometry::Rect safe = manager->GetSafeArea();
    // The record, not the element's present values, is the base, so while the record stays the
    // same a repeated update does not add the offset twice.
    const QuorWin::QRWElementModel& m = *element->Model;
    QuorWin::QRWElement* elt = element.get();

    UIUtils::SetX(elt, m.X + safe.center().x);
    UIUtils::SetY(elt, m.Y + safe.center().y + kSafeAreaRaise);
    element->Anchor = QuorWin::AnchorBitfield::None;
    // With a layout of 1000 x 500 and a safe area of 900 x 400 this is 1125. A record width of 500
    // then becomes 562.5, and the scale of 0.8 below brings it to 450, half the safe width, as 500
    // was half the layout.
    const float safeWidthInLayout = layout.y / safe.height() * safe.width();
    UIUtils::SetWidth(elt, safeWidthInLayout * (m.Width / layout.x));
    const float heightRatio = safe.height() / layout.y;
    UIUtils::SetScale(elt, Engine::Vector3{heightRatio * m.XScale, heightRatio * m.YScale, 1});
    const float aspect = safe.width() / safe.height();
    // A reference of 2 and a safe area of aspect 1.6 give 0.8.
    if (manager->LayoutAspectRatioReference > aspect) element->LocalScaleAdapter = aspect / manager->LayoutAspectRatioReference;

    if (noClipping) return;
    Widgets::Panel* panel = element->SceneObjectPanel();
    if (panel == nullptr) {
        panel = element->AddPanel();
        manager->UpdatePanelDepth(false);
    }
    if (panel == nullptr) return;
    if (working != safe) {
        panel->SetClipping(Widgets::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, safeWidthInLayout, working.height()});
    } else {
        panel->SetClipping(Widgets::Clipping::None);
    }
}

void MatchSafeArea::Reflect(TypeBuilder<MatchSafeArea>& t) {
    Describe(t, "Behaviors", "MatchSafeArea").Field("noClipping", &MatchSafeArea::noClipping).Method("DoUpdate", &MatchSafeArea::DoUpdate);
}

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::MatchSafeArea)
