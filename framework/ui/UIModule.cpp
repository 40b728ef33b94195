/*
 * Fills the type registry with the UI types and connects scroll contents to the screen monitor,
 * all inside one call_once block. The toolkit is registered first, then every type here goes into
 * the same module object, and the scroll content hook is set last. Nothing is kept between calls
 * except the once flag, so the function can be called from several start-up paths without adding a
 * type twice.
 */
#include "framework/ui/UIModule.h"
#include "framework/ui/animation/BadgeManager.h"
#include "framework/ui/animation/LabelValueUpdater.h"
#include "framework/ui/animation/LoadingIndicator.h"
#include "framework/ui/animation/MainCamFollower.h"
#include "framework/ui/animation/ObjectFollower.h"
#include "framework/ui/animation/TextAppearAnimator.h"
#include "framework/ui/animation/Track3DObject.h"
#include "framework/ui/animation/UIAnimation.h"
#include "framework/ui/animation/UIElementRefresher.h"
#include "framework/ui/behaviours/Carousel.h"
#include "framework/ui/behaviours/ClickScale.h"
#include "framework/ui/behaviours/ClickScaleFast.h"
#include "framework/ui/behaviours/Clip3DElements.h"
#include "framework/ui/behaviours/DragAndDrop.h"
#include "framework/ui/behaviours/DraggableArrow.h"
#include "framework/ui/behaviours/EngineEventsBehaviour.h"
#include "framework/ui/behaviours/GiveNewPanel.h"
#include "framework/ui/behaviours/MatchSafeArea.h"
#include "framework/ui/behaviours/MultiTouch.h"
#include "framework/ui/behaviours/QuickNavigation.h"
#include "framework/ui/behaviours/SceneLoadingCallback.h"
#include "framework/ui/behaviours/ScrollBehaviour.h"
#include "framework/ui/behaviours/ScrollBehaviourDragUpdater.h"
#include "framework/ui/behaviours/SwipeBehaviour.h"
#include "framework/ui/behaviours/TabList.h"
#include "framework/ui/behaviours/TweenPauseWhenHidden.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/screens/UIProcess.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/scroll/QRWScrollContent.h"
#include "framework/ui/utils/UIUtils.h"

namespace Framework::UI {

void RegisterUIModule() {
    // The flag is static, so all calls share it. A second thread arriving during the first run
    // waits until registration has finished; if the block throws, the flag stays unset and the
    // next call runs it again from the top.
    static std::once_flag once;
    std::call_once(once, [] {
        QuorWin::RegisterToolkitModule();
        // Held by reference, because each AddType below must add to the registry's own module and
        // not to a copy. A new UI type needs its own AddType line in this block.
        Module& m = TypeRegistry::Instance().AddModule("Calder-Framework");
        AddType<UIManager>(m);
        AddType<UIElementRefresher>(m);
        AddType<BadgeManager>(m);
        AddType<LoadingIndicator>(m);
        AddType<UIUtils>(m);
        AddType<Track3DObject>(m);
        AddType<ObjectFollower>(m);
        AddType<MainCamFollower>(m);
        AddType<Carousel>(m);
        AddType<TabInfo>(m);
        AddType<TabList>(m);
        AddType<UIAnimation>(m);
        AddType<TextAppearAnimator>(m);
        AddType<LabelValueUpdater>(m);
        // Click scaling: the component layouts name and the plain behaviour made instead.
        AddType<ClickScale>(m);
        AddType<ClickScaleFast>(m);
        // Scrolling and dragging behaviours.
        AddType<ScrollBehaviour>(m);
        AddType<ScrollBehaviourDragUpdater>(m);
        AddType<DragAndDrop>(m);
        AddType<DraggableArrow>(m);
        // Gesture behaviours.
        AddType<MultiTouch>(m);
        AddType<SwipeBehaviour>(m);
        AddType<SwipeDirection>(m);
        // The other element behaviours.
        AddType<Clip3DElements>(m);
        AddType<TweenPauseWhenHidden>(m);
        AddType<TweenPauseWhenHiddenRecursive>(m);
        AddType<GiveNewPanel>(m);
        AddType<MatchSafeArea>(m);
        AddType<QuickNavigation>(m);
        AddType<SceneLoadingCallback>(m);
        AddType<EngineEventsBehaviour>(m);
        // The screen monitor recomputes the depths of every container item window a scroll
        // content builds.
        QuorWin::QRWScrollContent::OnContainerWindowBuilt = [](const std::shared_ptr<QuorWin::QRWContainer>& content) {
            // The monitor is looked up at each call instead of being captured, so the hook can be
            // set before a monitor exists. While there is none, a built item window is passed
            // over.
            if (UIProcess* process = UIProcess::Instance()) process->OnContainerElementAdded(content);
        };
    });
}

}  // namespace Framework::UI
