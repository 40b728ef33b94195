// Every behaviour class a layout can name is found by its short and its full name once the
// UI layer's types are described.

#include <gtest/gtest.h>

#include <string>

#include "core/util/TypeInfo.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace {

using Framework::QuorWin::QRWElement;

TEST(BehaviourNames, EveryBehaviourOfTheLayoutsIsFoundByEitherName) {
    Framework::UI::RegisterUIModule();
    const char* names[] = {"Carousel",         "ClickScale",           "ClickScaleFast",
                           "Clip3DElements",   "TweenPauseWhenHidden", "TweenPauseWhenHiddenRecursive",
                           "DragAndDrop",      "DraggableArrow",       "GiveNewPanel",
                           "MatchSafeArea",    "MultiTouch",           "QuickNavigation",
                           "SceneLoadingCallback", "ScrollBehaviour",  "ScrollBehaviourDragUpdater",
                           "SwipeBehaviour",   "TabList",              "EngineEventsBehaviour"};
    for (const char* name : names) {
        // The name is appended with nothing in between, so the namespace constant has to bring its
        // own separator for this to equal FullName().
        const std::string full = std::string(QRWElement::behaviorsNamespace) + name;
        const Framework::TypeInfo* byShort = QRWElement::GetOrRegisterBehaviorType(name);
        // An assertion that stops the test is needed here because the next line dereferences the
        // pointer. The checks after it let the loop go on to the remaining names.
        ASSERT_NE(byShort, nullptr) << name;
        EXPECT_EQ(byShort->FullName(), full);
        // Pointers are compared, so both spellings must lead to one and the same type description,
        // and looking up the full name must not register a second one.
        EXPECT_EQ(QRWElement::GetOrRegisterBehaviorType(full), byShort) << name;
    }
}

}  // namespace
