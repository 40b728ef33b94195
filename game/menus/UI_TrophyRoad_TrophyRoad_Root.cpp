#include "game/menus/UI_TrophyRoad_TrophyRoad_Root.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/toolkit/scroll/QRWScrollBar.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/flow/common/CharacterPreview.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/menus/internal/TrophyRoadRewards.h"
#include "game/progression/TrophyRoadData.h"
#include "platform/engine/Input.h"
#include "platform/widgets/ScrollView.h"

namespace Game {

using Framework::Any;
using Framework::QuorWin::QRWElement;
using Framework::QuorWin::QRWScrollArea;
using Framework::QuorWin::QRWScrollBar;
using Framework::UI::UIUtils;

namespace {

constexpr const char* TrophyRoadSectionModel = "TrophyRoadSection";

// The bar's value, and the area's scrolling with it.
void TrophyRoadScrollTo(Widgets::ScrollBar& bar, float value) {
    bar.SetValue(value);
    std::shared_ptr<QRWScrollArea> area = UI_TrophyRoad_TrophyRoad_Root::scroll.lock();
    Widgets::ScrollView* view = area && !area->IsDestroyed() ? area->ScrollView() : nullptr;
    if (view) view->SetDragAmount(bar.value(), view->dragAmount().y, false);
}

// The touch or the left mouse button is down.
bool TrophyRoadPointerHeld() { return Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0); }

// A section element gets the data the way a window's root does: itself and its direct
// children (its own root element among them).
void TrophyRoadBindSection(QRWElement& element, const Any& section) {
    element.BindData(section);
    for (int i = 0; i < element.ChildrenCount(); ++i)
        if (std::shared_ptr<QRWElement> child = element.FindChild(i)) child->BindData(section);
}

}  // namespace

void UI_TrophyRoad_TrophyRoad_Root::OnDataBind(QRWElement* root, QRWContainer*, Any data) {
    if (ICharacterPreview* preview = ICharacterPreview::current()) preview->ChangeCharacterVisual(true);
    auto& area = MenuScreens::ChildAs<QRWScrollArea>(root, "TrophyRoadArea");
    auto& bar = MenuScreens::ChildAs<QRWScrollBar>(root, "TrophyRoadScrollBar");
    scroll = std::static_pointer_cast<QRWScrollArea>(area.shared_from_this());
    scrollBar = bar.shared_from_this();
    Widgets::ScrollBar* widget = bar.ScrollBarComponent();
    if (!widget) throw Base::NullReferenceException("No scroll-bar widget on TrophyRoadScrollBar");
    uiScrollBar = Engine::Handle<Widgets::ScrollBar>(widget);
    TrophyRoadScrollTo(*widget, 0);
    focus = 1;

    const auto* sections = data.TryGet<std::vector<SectionsData>>();
    if (!sections) throw Base::ArgumentException("The trophy road is bound to a list of sections", "data");
    TrophyRoadData* road = TrophyRoadData::Instance();
    if (!road) throw Base::NullReferenceException("No trophy road data");
    for (std::size_t i = 0; i < sections->size(); ++i) {
        const SectionsData& section = (*sections)[i];
        std::shared_ptr<QRWElement> element = UIUtils::CreateElement(&area, TrophyRoadSectionModel);
        if (!element) throw Base::NullReferenceException("No section element for section " + std::to_string(i));
        element->SetId(std::to_string(i));
        UIUtils::SetPos(element.get(), static_cast<float>(i) * UIUtils::GetRealWidth(element.get()), SectionY);
        TrophyRoadBindSection(*element, Any(section));
        if (road->CheckIfRewardIsUnlocked(section.idSection)) ++focus;
    }
    InitiateSroll(root);
}

void UI_TrophyRoad_TrophyRoad_Root::InitiateSroll(QRWElement* root) {
    std::shared_ptr<QRWScrollArea> area = scroll.lock();
    if (!area || area->IsDestroyed()) return;
    const int n = area->ChildrenCount();
    pos.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0f);
    // One section has nowhere to scroll: its position is the start.
    for (int i = 0; n > 1 && i < n; ++i) pos[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(n - 1);
    if (TrophyRoadPointerHeld()) return;
    Widgets::ScrollBar* bar = uiScrollBar.Get();
    if (!bar || focus < 0 || focus >= n) return;
    const float target = pos[static_cast<std::size_t>(focus)];
    if (std::abs(bar->value() - target) < GlideTolerance) return;
    TrophyRoadScrollTo(*bar, bar->value() + (target - bar->value()) * GlideFactor);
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
