#pragma once
// The trophy road window: one section element ("TrophyRoadSection") per section of the bound
// list, side by side in the scroll area "TrophyRoadArea", and the automatic scroll of a
// freshly opened road, which glides the scroll bar "TrophyRoadScrollBar" (whose value, 0 to
// 1, drives the area) towards the section after the claimed ones until it arrives, the
// pointer is held or the window closes.
//
// The static fields are the window's state, shared by every instance and kept between
// openings.

#include <memory>
#include <vector>

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/ScrollBar.h"

namespace Game {

class UI_TrophyRoad_TrophyRoad_Root {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    // Sections placed this far below the area's centre.
    static constexpr float SectionY = -90;
    // The glide: each frame the bar moves this share of the way to its target, and stops
    // once it is closer than the tolerance.
    static constexpr float GlideFactor = 0.1f;
    static constexpr float GlideTolerance = 0.1f;

    static inline std::weak_ptr<Framework::QuorWin::QRWScrollArea> scroll;
    static inline std::weak_ptr<QRWElement> scrollBar;
    // The scroll value of each section: i / (n - 1) of n sections; 0 for a single one.
    static inline std::vector<float> pos;
    static inline Engine::Handle<Widgets::ScrollBar> uiScrollBar;
    // The section the road glides to when opened: the one after the claimed ones.
    static inline int focus = 0;

    // Builds the sections of the list (a std::vector<SectionsData>) and starts the glide.
    static void OnDataBind(QRWElement* root, QRWContainer* window, Framework::Any data);
    // One step of the glide; schedules the next one a frame later while it goes on.
    static void InitiateSroll(QRWElement* root);
    static void OnClick(QRWElement* root, QRWContainer* window);

    static void Reflect(Framework::TypeBuilder<UI_TrophyRoad_TrophyRoad_Root>& t);
};

}  // namespace Game
