// The swipe behaviour: what a release decides (page change or spring-back) and reports, the
// timing and path of both animations, taps, the page change without animations, the
// vertical axis, and a behaviour or element that goes away while an animation runs.

#include "framework/ui/behaviours/SwipeBehaviour.h"

#include <optional>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "tests/framework/ui/behaviours/TouchBehaviourFixture.h"

using namespace TouchBehaviourTesting;
using namespace InputTests;
using Framework::UI::SwipeBehaviour;
using Framework::UI::SwipeDirection;
using Framework::QuorWin::QRWScrollMovement;

namespace {

// What the scripts report: each line with the game time and the watched element's x.
struct SwipeNotes {
    struct Entry {
        std::string line;
        float time;
        float x;
    };
    static inline std::vector<Entry> entries;
    static inline const Engine::Transform* watched = nullptr;

    static std::string Name(SwipeDirection d) {
        static const char* const names[] = {"Top", "Right", "Bottom", "Left"};
        return names[static_cast<int>(d)];
    }
    static void Add(std::string line) {
        entries.push_back({std::move(line), Engine::Time::time(), watched ? watched->localPosition().x : 0});
    }
    static void Reflect(Framework::TypeBuilder<SwipeNotes>& t) {
        t.Name("SwipeBehaviourTests", "SwipeNotes")
            .StaticMethod("Side", [](std::string what, SwipeDirection d) { Add(what + " " + Name(d)); }, {"what", "d"})
            .StaticMethod(
                "Flag",
                [](std::string what, SwipeDirection d, bool flag) {
                    Add(what + " " + Name(d) + (flag ? " true" : " false"));
                },
                {"what", "d", "flag"});
    }
};

const bool notesRegistered = [] {
    Framework::Module& m = Framework::TypeRegistry::Instance().AddModule("SwipeBehaviourTests");
    Framework::AddType<SwipeNotes>(m);
    return true;
}();

const char* const kReports = R"(
void OnSwipeReleased(QRWElement e, SwipeBehaviour b, SwipeDirection d, bool changes) { SwipeNotes.Flag("released", d, changes); }
void OnSwipeTransition(QRWElement e, SwipeBehaviour b, SwipeDirection d) { SwipeNotes.Side("transition", d); }
void OnSwipeEnd(QRWElement e, SwipeBehaviour b, SwipeDirection d, bool changed) { SwipeNotes.Flag("end", d, changed); }
)";

// The reports, with an "OnSwipeUpdate" answering `accept` (none when absent).
std::string Script(std::optional<bool> accept) {
    std::string script = kReports;
    if (accept)
        script += std::string("bool OnSwipeUpdate(QRWElement e, SwipeBehaviour b, float change) { return ") +
                  (*accept ? "true" : "false") + "; }\n";
    return script;
}

// Frames of 1/16 s: the animations' 0.3 s legs end in the first frame that ends at or after
// 0.3 s.
constexpr double kFrame = 0.0625;

class SwipeBehaviourTest : public TouchBehaviourTest {
protected:
    void SetUp() override {
        TouchBehaviourTest::SetUp();
        // The timeline's runner from the start, updated after the input objects: a tween made
        // by a touch advances in that touch's frame, whichever test runs first.
        Tween::Tweens::DelayedCall(0, [] {});
        SwipeNotes::entries.clear();
        SwipeNotes::watched = nullptr;
    }
    void TearDown() override {
        SwipeNotes::entries.clear();
        SwipeNotes::watched = nullptr;
        TouchBehaviourTest::TearDown();
    }
    // A 40 × 40 element at the screen's centre (pixels 30 to 70) with the behaviour.
    SwipeBehaviour* Make(std::optional<bool> accept) {
        pad = Element("SwipeBehaviour", Script(accept));
        SwipeNotes::watched = pad->SceneObject()->transform();
        return Behaviour<SwipeBehaviour>(*pad);
    }
    // A drag from the centre by (dx, dy) pixels in two moves, then the release.
    void Drag(float dx, float dy) {
        Frame({Down(0, 50, 50)}, kFrame);
        Frame({Move(0, 50 + dx / 2, 50 + dy / 2, dx / 2, dy / 2)}, kFrame);
        Frame({Move(0, 50 + dx, 50 + dy, dx / 2, dy / 2)}, kFrame);
        Frame({}, kFrame);
    }
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) Frame({}, kFrame);
    }
    Strings Lines() const {
        Strings lines;
        for (const SwipeNotes::Entry& e : SwipeNotes::entries) lines.push_back(e.line);
        return lines;
    }
    // Seconds from the start of the first report's frame (the release's) to each report: the
    // animations already advance by the release frame.
    std::vector<float> Times() const {
        std::vector<float> times;
        const float start = SwipeNotes::entries[0].time - static_cast<float>(kFrame);
        for (const SwipeNotes::Entry& e : SwipeNotes::entries) times.push_back(e.time - start);
        return times;
    }
    float X() const { return pad->SceneObject()->transform()->localPosition().x; }

    std::shared_ptr<QRWElement> pad;
};

TEST_F(SwipeBehaviourTest, AReleaseChangesThePageBeyondTheThresholdOrWhenTheScriptAccepts) {
    struct Case {
        const char* name;
        QRWScrollMovement movement;
        std::optional<bool> accept;
        float xScale;
        float dx, dy;
        Strings lines;
        std::vector<float> times;
    };
    const Strings right = {"released Right true", "transition Right", "end Right true"};
    const std::vector<float> pageChange = {0.0625f, 0.3125f, 0.625f}, springBack = {0.0625f, 0.3125f};
    const Case cases[] = {
        {"60 % of the screen to the right", QRWScrollMovement::Horizontal, false, 1, 60, 0, right, pageChange},
        {"60 % to the left", QRWScrollMovement::Horizontal, false, 1, -60, 0,
         {"released Left true", "transition Left", "end Left true"}, pageChange},
        {"30 %, refused", QRWScrollMovement::Horizontal, false, 1, 30, 0, {"released Right false", "end Right false"},
         springBack},
        {"30 %, no update function", QRWScrollMovement::Horizontal, std::nullopt, 1, 30, 0,
         {"released Right false", "end Right false"}, springBack},
        {"10 %, accepted", QRWScrollMovement::Horizontal, true, 1, 10, 0, right, pageChange},
        {"30 % of an element drawn twice as wide", QRWScrollMovement::Horizontal, false, 2, 30, 0, right, pageChange},
        {"upwards", QRWScrollMovement::Vertical, false, 1, 0, 60, {"released Top true", "transition Top", "end Top true"},
         pageChange},
        {"downwards", QRWScrollMovement::Vertical, false, 1, 10, -60,
         {"released Bottom true", "transition Bottom", "end Bottom true"}, pageChange},
        {"on no axis", QRWScrollMovement::Unrestricted, false, 1, 60, 60, {"released Left false", "end Left false"},
         springBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwipeBehaviour* swipe = Make(c.accept);
        ASSERT_NE(swipe, nullptr);
        swipe->Movement = c.movement;
        pad->XScale = c.xScale;
        Drag(c.dx, c.dy);
        Wait(1);
        EXPECT_EQ(Lines(), c.lines);
        const std::vector<float> times = Times();
        ASSERT_EQ(times.size(), c.times.size());
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.times[i], 1e-4) << i;
        // Back at rest, unlocked.
        EXPECT_EQ(swipe->CurrentSwipeRatio(), Engine::Vector2::zero());
        EXPECT_EQ(pad->SceneObject()->transform()->localPosition(), Engine::Vector3::zero());
        EXPECT_FALSE(swipe->IsAnimLocked());
        SwipeNotes::entries.clear();
        Wait(0.3);  // the finger's record goes
    }
}

TEST_F(SwipeBehaviourTest, APageChangeLeavesToItsSideAndComesInFromTheOther) {
    SwipeBehaviour* swipe = Make(false);
    Frame({Down(0, 50, 50)}, kFrame);
    Frame({Move(0, 80, 50, 30, 0)}, kFrame);
    EXPECT_FLOAT_EQ(swipe->CurrentSwipeRatio().x, 0.3f);
    EXPECT_FLOAT_EQ(X(), 12);  // the element follows the finger: 0.3 of its 40-unit width
    Frame({Move(0, 110, 50, 30, 0)}, kFrame);
    EXPECT_FLOAT_EQ(X(), 24);
    Frame({}, kFrame);
    EXPECT_TRUE(swipe->IsAnimLocked());
    // A touch while the page changes is ignored.
    Frame({Down(0, 50, 50)}, kFrame);
    Frame({}, kFrame);
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        Frame({}, kFrame);
        xs.push_back(X());
    }
    ASSERT_EQ(Lines(), (Strings{"released Right true", "transition Right", "end Right true"}));
    EXPECT_FLOAT_EQ(SwipeNotes::entries[1].x, 40);  // fully out to the right at the transition
    EXPECT_FLOAT_EQ(SwipeNotes::entries[2].x, 0);
    // Rising to the right, then from the left back to rest.
    std::size_t in = 0;
    while (in < xs.size() && xs[in] > 0) ++in;
    ASSERT_GT(in, 0u);
    ASSERT_LT(in, xs.size());
    EXPECT_GT(xs[0], 24);
    EXPECT_LT(xs[in], -30);
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (i != in) {
            EXPECT_GE(xs[i], xs[i - 1]) << i;
        }
    EXPECT_EQ(xs.back(), 0);
}

TEST_F(SwipeBehaviourTest, ATapReportsLeftAndSpringsBackFromZero) {
    SwipeBehaviour* swipe = Make(true);
    Frame({Down(0, 50, 50)}, kFrame);
    Frame({}, kFrame);
    Wait(1);
    // No move, so no "OnSwipeUpdate" yet: the release is below the threshold.
    EXPECT_EQ(Lines(), (Strings{"released Left false", "end Left false"}));
    EXPECT_NEAR(Times()[1], 0.3125f, 1e-4);

    // After a gesture whose last update was accepted, a tap would change the page, but a
    // ratio of 0 has nowhere to go.
    Drag(10, 0);
    Wait(1);
    SwipeNotes::entries.clear();
    Frame({Down(0, 50, 50)}, kFrame);
    Frame({}, kFrame);
    Wait(1);
    EXPECT_EQ(Lines(), Strings{"released Left true"});
    EXPECT_FALSE(swipe->IsAnimLocked());
}

TEST_F(SwipeBehaviourTest, WithoutTheOutAndInAnimationsThePageChangesAtOnce) {
    SwipeBehaviour* swipe = Make(false);
    swipe->PlaySwipeOutAnim = false;
    swipe->PlaySwipeInAnim = false;
    Drag(60, 0);
    // All in the release's frame, and the element back at rest.
    EXPECT_EQ(Lines(), (Strings{"released Right true", "transition Right", "end Right true"}));
    EXPECT_EQ(SwipeNotes::entries[2].time, SwipeNotes::entries[0].time);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(swipe->IsAnimLocked());
}

TEST_F(SwipeBehaviourTest, OnlyWhenAllowedTheElementFollowsWhileTheScriptAccepts) {
    SwipeBehaviour* swipe = Make(false);
    swipe->OnlySwipeElementWhenAllowed = true;
    Frame({Down(0, 50, 50)}, kFrame);
    Frame({Move(0, 80, 50, 30, 0)}, kFrame);
    EXPECT_FLOAT_EQ(swipe->CurrentSwipeRatio().x, 0.3f);
    EXPECT_EQ(X(), 0);
}

TEST_F(SwipeBehaviourTest, AnAnimationStopsWithTheBehaviourOrItsElement) {
    struct Case {
        const char* name;
        float dx;
        bool destroyElement;
    };
    const Case cases[] = {
        {"behaviour destroyed during a spring-back", 30, false},
        {"behaviour destroyed during a page change", 60, false},
        {"element destroyed during a page change", 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwipeBehaviour* swipe = Make(false);
        Drag(c.dx, 0);
        Frame({}, kFrame);
        if (c.destroyElement)
            pad->Destroy();
        else
            Engine::Object::Destroy(swipe);
        Wait(1);
        // Nothing after the release, and a later touch reaches nothing.
        EXPECT_EQ(Lines().size(), 1u);
        Frame({Down(0, 50, 50)}, kFrame);
        Frame({Move(0, 80, 50, 30, 0)}, kFrame);
        Frame({}, kFrame);
        Wait(0.3);
        EXPECT_EQ(Lines().size(), 1u);
        SwipeNotes::entries.clear();
    }
}

TEST_F(SwipeBehaviourTest, ItListensOnceHoweverOftenTheElementIsInitialised) {
    Make(false);
    window->OnInit(true);
    Drag(30, 0);
    Wait(1);
    EXPECT_EQ(Lines(), (Strings{"released Right false", "end Right false"}));
}

}  // namespace
