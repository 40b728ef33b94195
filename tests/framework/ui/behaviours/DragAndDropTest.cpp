// Drag and drop: the script's reports of a drag from its element across another and back,
// touches that begin elsewhere, any finger's end, and the element's state at the start.

#include "framework/ui/behaviours/DragAndDrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/ui/behaviours/ScrollDragFixture.h"

using namespace ScrollDragTests;
using BehaviourTesting::BehaviourTrace;
using Engine::GameObject;
using Engine::Vector2;
using Framework::UI::DragAndDrop;

namespace {

using Strings = std::vector<std::string>;

// Each function notes a short name and then its arguments, which the tests read back as a and b of
// a call: the position first, then an object for a start or an end and the translation for a move.
const std::string kDragScript =
    "void OnDragStart(QRWElement e, object p, object o) { BehaviourTrace.Note(e, \"start\", p, o); }\n"
    "void OnDragMove(QRWElement e, object p, object t) { BehaviourTrace.Note(e, \"move\", p, t); }\n"
    "void OnDragOutTarget(QRWElement e, object p) { BehaviourTrace.Note(e, \"out\", p); }\n"
    "void OnDragReenterTarget(QRWElement e, object p) { BehaviourTrace.Note(e, \"reenter\", p); }\n"
    "void OnDragEnd(QRWElement e, object p, object o) { BehaviourTrace.Note(e, \"end\", p, o); }\n";

class DragAndDropTest : public ScrollDragTest {
protected:
    // The dragged item at pixels 250 to 350 (both ways), another element at 650 to 750.
    void SetUp() override {
        ScrollDragTest::SetUp();
        item = Add("item", -200, 0, 100, 100, {"DragAndDrop"}, kDragScript);
        other = Add("other", 200, 0, 100, 100, {});
        // This element has no behaviour, so it is given a collider by hand; the drag has to find
        // it under the finger.
        other->AddBoxCollider();
        window->Update();
        BehaviourTrace::Clear();
    }
    // Gives the first call of that name, so with several moves it is the earliest one. A missing
    // call throws, which fails the test and names the call.
    static Call Find(const std::string& what) {
        for (const Call& c : Calls())
            if (c.what == what) return c;
        throw std::runtime_error("no call " + what);
    }
    std::shared_ptr<QRWElement> item, other;
};

TEST_F(DragAndDropTest, ADragAcrossAnotherElementAndBackLeavesAndReentersOnce) {
    struct Case {
        const char* name;
        std::vector<Vector2> path;  // the finger's positions after the press at (300, 300)
        Strings calls;
        bool endsOnOther;
    };
    // A move is reported before the change of target in the same frame. On the first path (310,
    // 300) gives a move, (700, 300) a move and the out, (710, 300) only a move as the finger is
    // still on the other element, and (300, 300) a move and the reenter. The empty frame then
    // gives the end.
    const Case cases[] = {
        {"back on the item",
         {{310, 300}, {700, 300}, {710, 300}, {300, 300}},
         {"start", "move", "move", "out", "move", "move", "reenter", "end"},
         false},
        {"dropped on the other", {{700, 300}}, {"start", "move", "out", "end"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BehaviourTrace::Clear();
        Frame({Down(0, 300, 300)});
        Vector2 at{300, 300};
        for (Vector2 next : c.path) {
            Frame({Move(0, next.x, next.y, next.x - at.x, next.y - at.y)});
            at = next;
        }
        Frame({});
        EXPECT_EQ(BehaviourTrace::notes, c.calls);
        EXPECT_EQ(Find("start").a.As<Vector2>(), Vector2(300, 300));
        EXPECT_EQ(Find("start").b.As<GameObject*>(), item->SceneObject());
        EXPECT_EQ(Find("move").b.As<Vector2>(), c.path[0] - Vector2(300, 300));  // the translation
        EXPECT_EQ(Find("out").a.As<Vector2>(), Vector2(700, 300));
        EXPECT_EQ(Find("end").a.As<Vector2>(), at);
        // The end carries the object under the finger at release, which is the dragged item only
        // when the finger came back to it.
        EXPECT_EQ(Find("end").b.As<GameObject*>(), c.endsOnOther ? other->SceneObject() : item->SceneObject());
        EXPECT_FALSE(Behaviour<DragAndDrop>(item)->started());
        EXPECT_EQ(Behaviour<DragAndDrop>(item)->target(), nullptr);
    }
}

TEST_F(DragAndDropTest, ATouchBegunElsewhereIsIgnoredButAnyFingersEndEndsTheDrag) {
    // Pixel (500, 500) lies on neither element. Moving onto the item afterwards starts nothing,
    // since the drag depends on where the touch begins.
    Frame({Down(0, 500, 500)});
    Frame({Move(0, 300, 300, -200, -200)});
    Frame({});
    EXPECT_TRUE(BehaviourTrace::notes.empty());

    Frame({Down(0, 300, 300)});
    Frame({Hold(0, 300, 300), Down(1, 700, 300)});  // begins on the other element: no new drag
    Frame({Hold(0, 300, 300)});                     // the second finger lifts: the drag ends
    Frame({Move(0, 320, 300, 20, 0)});
    Frame({});
    EXPECT_EQ(BehaviourTrace::notes, (Strings{"start", "end"}));
    // Finger 1 ended the drag at (700, 300), so the end names the other element. Finger 0's later
    // move to (320, 300) goes unreported because the drag is over.
    EXPECT_EQ(Find("end").b.As<GameObject*>(), other->SceneObject());
}

TEST_F(DragAndDropTest, ADragBeginsOnlyOnAVisibleElementThatTakesInteraction) {
    const struct {
        const char* name;
        void (*change)(QRWElement&, bool on);
    } cases[] = {
        {"hidden", [](QRWElement& e, bool on) { e.SetVisible(on); }},
        {"no interaction", [](QRWElement& e, bool on) { e.SetUserInteractionEnabled(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*item, false);
        Frame({Down(0, 300, 300)});
        Frame({Move(0, 310, 300, 10, 0)});
        Frame({});
        EXPECT_TRUE(BehaviourTrace::notes.empty());
        // Switched back on so that the next case tests one setting alone. The press after the loop
        // shows that the item drags again, with a start and an end though the finger never moved.
        c.change(*item, true);
    }
    Frame({Down(0, 300, 300)});
    Frame({});
    EXPECT_EQ(BehaviourTrace::notes, (Strings{"start", "end"}));
}

// Hiding silences the drag without ending it: the move to (310, 300) is lost, while the move to
// (320, 300) and the end are still reported, with no second start.
TEST_F(DragAndDropTest, AHiddenElementReportsNothingOfItsDragUntilShownAgain) {
    Frame({Down(0, 300, 300)});
    item->SetVisible(false);
    Frame({Move(0, 310, 300, 10, 0)});
    item->SetVisible(true);
    Frame({Move(0, 320, 300, 10, 0)});
    Frame({});
    EXPECT_EQ(BehaviourTrace::notes, (Strings{"start", "move", "end"}));
}

}  // namespace
