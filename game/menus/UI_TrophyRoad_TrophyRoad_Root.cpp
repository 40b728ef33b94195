/*
 * Builds the road's sections when data is bound, then glides the scroll bar to the section in
 * focus. OnDataBind fills the static references and counts the claimed sections into `focus`, so
 * it has to run before InitiateSroll, which reads them. InitiateSroll does one step per frame and
 * keeps itself going by scheduling its own registered name; any early return ends the glide.
 */
#include "game/menus/UI_TrophyRoad_TrophyRoad_Root.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/toolkit/scroll/QRWScrollBar.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/common/CharacterPreview.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/menus/internal/MenuScroll.h"
#include "game/menus/internal/TrophyRoadRewards.h"
#include "game/progression/TrophyRoadData.h"

namespace Game {

using Framework::Any;
using Framework::QuorWin::QRWElement;
using Framework::QuorWin::QRWScrollArea;
using Framework::QuorWin::QRWScrollBar;
using Framework::UI::UIUtils;

namespace {

constexpr const char* TrophyRoadSectionModel = "TrophyRoadSection";

}  // namespace

void UI_TrophyRoad_TrophyRoad_Root::OnDataBind(QRWElement* root, QRWContainer*, Any data) {
    if (ICharacterPreview* preview = ICharacterPreview::current()) preview->ChangeCharacterVisual(true);
    auto& area = MenuScreens::ChildAs<QRWScrollArea>(root, "TrophyRoadArea");
    auto& bar = MenuScreens::ChildAs<QRWScrollBar>(root, "TrophyRoadScrollBar");
    // Only weak references and a handle are kept, because the glide runs on in later frames and
    // must be able to notice that the window has gone.
    scroll = std::static_pointer_cast<QRWScrollArea>(area.shared_from_this());
    scrollBar = bar.shared_from_this();
    Widgets::ScrollBar* widget = bar.ScrollBarComponent();
    if (!widget) throw Base::NullReferenceException("No scroll-bar widget on TrophyRoadScrollBar");
    uiScrollBar = Engine::Handle<Widgets::ScrollBar>(widget);
    // The glide starts from the bar's current value, so a new opening first puts it back to the
    // start. `scroll` has to be set by then, as it is passed along.
    MenuScroll::SetBarValue(*widget, scroll, 0, true);
    focus = 1;

    const auto* sections = data.TryGet<std::vector<SectionsData>>();
    if (!sections) throw Base::ArgumentException("The trophy road is bound to a list of sections", "data");
    TrophyRoadData* road = TrophyRoadData::Instance();
    if (!road) throw Base::NullReferenceException("No trophy road data");
    for (std::size_t i = 0; i < sections->size(); ++i) {
        const SectionsData& section = (*sections)[i];
        std::shared_ptr<QRWElement> element = UIUtils::CreateElement(&area, TrophyRoadSectionModel);
        if (!element) throw Base::NullReferenceException("No section element for section " + std::to_string(i));
        // The id is the section's index in the list, while the claim below is looked up by the
        // section's own idSection.
        element->SetId(std::to_string(i));
        // Sections are laid edge to edge by their real width: at a width of 300, section 2 is
        // placed at x = 600.
        UIUtils::SetPos(element.get(), static_cast<float>(i) * UIUtils::GetRealWidth(element.get()), SectionY);
        MenuScroll::BindWithChildren(*element, Any(section));
        if (road->CheckIfRewardIsUnlocked(section.idSection)) ++focus;
    }
    InitiateSroll(root);
}

void UI_TrophyRoad_TrophyRoad_Root::InitiateSroll(QRWElement* root) {
    std::shared_ptr<QRWScrollArea> area = scroll.lock();
    if (!area || area->IsDestroyed()) return;
    const int n = area->ChildrenCount();
    // Rebuilt on each step from the current child count, so the positions never come from an
    // earlier opening's list.
    pos.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0f);
    // One section has nowhere to scroll: its position is the start.
    for (int i = 0; i < n; ++i) pos[static_cast<std::size_t>(i)] = MenuScroll::ItemPosition(i, n);
    // Nothing is scheduled past this point, so a held pointer ends the glide for good instead of
    // pausing it.
    if (MenuScroll::PointerHeld()) return;
    Widgets::ScrollBar* bar = uiScrollBar.Get();
    // A focus beyond the last section leaves the bar where it is.
    if (!bar || focus < 0 || focus >= n) return;
    const float target = pos[static_cast<std::size_t>(focus)];
    if (std::abs(bar->value() - target) < GlideTolerance) return;
    // The step shrinks with the distance. For a target of 0.5 from 0 the bar goes to 0.05, then
    // 0.095, and stops after 16 steps near 0.41, when the gap is below 0.1.
    MenuScroll::SetBarValue(*bar, scroll, bar->value() + (target - bar->value()) * GlideFactor, true);
    // The function is found by name, so this string must stay equal to the one registered in
    // Reflect, spelling included.
    QuorScript::Host::ScriptUtils::CallNextFrame(root->shared_from_this(), "InitiateSroll", {});
}

void UI_TrophyRoad_TrophyRoad_Root::OnClick(QRWElement*, QRWContainer*) {}

void UI_TrophyRoad_TrophyRoad_Root::Reflect(Framework::TypeBuilder<UI_TrophyRoad_TrophyRoad_Root>& t) {
    t.Name("Game", "UI_TrophyRoad_TrophyRoad_Root")
        .StaticMethod("OnDataBind", &OnDataBind, {"root", "window", "data"})
        .StaticMethod("InitiateSroll", &InitiateSroll, {"root"})
        .StaticMethod("OnClick", &OnClick, {"root", "window"})
        .StaticField("focus", &focus);
}

}  // namespace Game
