// Element behaviours: creation by name (with the fast stand-in of a component class), the
// hooks over the list, lookups and removals, and the list closed to changes inside a hook.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviourFast.h"
#include "platform/base/Exception.h"
#include "core/internal/LogState.h"
#include "tests/core/LogFixture.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Widget.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;
using namespace ElementTesting;

namespace {

// A function-local static gives every behaviour class one shared list. It outlives a single test,
// so SetUp clears it, and tests clear it again to drop the entries of their own preparation.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Runs inside every hook of the test behaviours (hook name, behaviour's element).
std::function<void(const std::string& hook, QRWElement& element)>& OnHook() {
    // An empty function means that no test wants a callback; Note checks for that before calling.
    static std::function<void(const std::string&, QRWElement&)> onHook;
    return onHook;
}

// The base is a parameter so that component behaviours and fast ones record the same four hooks
// through one piece of code. Each concrete class supplies only its label, giving entries such as
// "carousel.init".
template <class Base>
class Traced : public Base {
public:
    virtual std::string Label() const = 0;
    void OnCreated() override { Note("created"); }
    void OnInit() override { Note("init"); }
    void UpdateBehaviour() override { Note("update"); }
    void DestroyBehaviour() override { Note("destroy"); }

private:
    // The entry is pushed before the callback runs, so a hook is recorded even when its callback
    // throws or when the behaviour has no element yet. The callback itself needs an element and is
    // skipped without one.
    void Note(const std::string& hook) {
        Trace().push_back(Label() + "." + hook);
        // The shared pointer keeps the element alive while the callback works on it. Base is a
        // template parameter, so Element() must be reached through this->.
        std::shared_ptr<QRWElement> element = this->Element();
        if (OnHook() && element) OnHook()(hook, *element);
    }
};

class ClickScale : public Traced<QRWAbstractBehaviour> {
public:
    std::string pressSound = "press";
    std::string releaseSound = "release";
    std::string Label() const override { return "clickScale"; }
    // Settings are copied one by one. A field added to this class must be added here too, or the
    // clone would carry the default instead of the configured value.
    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<ClickScale>();
        copy->pressSound = pressSound;
        copy->releaseSound = releaseSound;
        return copy;
    }
    static void Reflect(TypeBuilder<ClickScale>& t) { QRWAbstractBehaviour::Describe(t, "Behaviors", "ClickScale"); }
};

class ClickScaleFast : public Traced<QRWAbstractBehaviourFast> {
public:
    std::string pressSound = "press";
    std::string releaseSound = "release";
    std::string Label() const override { return "clickScaleFast"; }
    // The cast to a reference throws std::bad_cast for any component that is not a ClickScale.
    // Both classes start with the same defaults, so only a component with changed settings can
    // show that this copy took place.
    void InitFrom(QRWAbstractBehaviour& behaviorRef) override {
        auto& component = dynamic_cast<ClickScale&>(behaviorRef);
        pressSound = component.pressSound;
        releaseSound = component.releaseSound;
    }
    static void Reflect(TypeBuilder<ClickScaleFast>& t) {
        t.Name("Behaviors", "ClickScaleFast").Base<QRWAbstractBehaviourFast>();
    }
};

class Carousel : public Traced<QRWAbstractBehaviour> {
public:
    std::string Label() const override { return "carousel"; }
    static void Reflect(TypeBuilder<Carousel>& t) { QRWAbstractBehaviour::Describe(t, "Behaviors", "Carousel"); }
};

class TabList : public Traced<QRWAbstractBehaviour> {
public:
    std::string Label() const override { return "tabList"; }
    static void Reflect(TypeBuilder<TabList>& t) { QRWAbstractBehaviour::Describe(t, "Behaviors", "TabList"); }
};

// A fast class without a component it stands in for: added by class only.
class Marker : public Traced<QRWAbstractBehaviourFast> {
public:
    std::string Label() const override { return "marker"; }
    static void Reflect(TypeBuilder<Marker>& t) { t.Name("Behaviors", "Marker").Base<QRWAbstractBehaviourFast>(); }
};

// Described only by the test that shows a miss is not kept.
class Late : public QRWAbstractBehaviourFast {
public:
    static void Reflect(TypeBuilder<Late>& t) { t.Name("Behaviors", "Late").Base<QRWAbstractBehaviourFast>(); }
};

class QRWElementBehavioursTest : public ElementFixture {
protected:
    // Calling TypeOf describes each class, which a lookup by name depends on. Late is left out on
    // purpose, because one test needs its name to be unknown at first.
    void SetUp() override {
        ElementFixture::SetUp();
        TypeOf<ClickScale>();
        TypeOf<ClickScaleFast>();
        TypeOf<Carousel>();
        TypeOf<TabList>();
        TypeOf<Marker>();
        Trace().clear();
        OnHook() = nullptr;
        logger = LogTests::RecordLog();
    }
    void TearDown() override {
        // Callbacks capture locals of the test by reference. Dropping the callback before the
        // fixture is torn down keeps a hook that fires during teardown from reaching variables
        // that are gone.
        OnHook() = nullptr;
        ElementFixture::TearDown();
        Framework::Internal::ResetLogForTests();
    }

    // A leaf record naming these behaviours, built with the template `style` when given.
    static std::shared_ptr<QRWElement> Build(std::vector<std::string> behaviours, std::optional<std::string> style = {}) {
        auto model = Leaf("e");
        model->Style = std::move(style);
        // Names are added in the order given, which the tests rely on when they compare positions
        // in the element's behaviour list.
        for (std::string& name : behaviours) model->QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>(std::move(name)));
        return Plain(model);
    }
    int Logged(const std::string& text) const { return logger->Count(text); }
    std::shared_ptr<LogTests::RecordingLogger> logger;
    template <class T>
    static std::vector<T*> Live(const QRWElement& e) {
        std::vector<T*> live;
        // A destroyed component stays attached until the end of the frame, so GetComponents can
        // still return it. Filtering on IsDestroyScheduled leaves those that will remain.
        for (T* c : e.SceneObject()->GetComponents<T>())
            if (!c->IsDestroyScheduled()) live.push_back(c);
        return live;
    }
};

TEST_F(QRWElementBehavioursTest, ARemappedComponentBecomesOneFastBehaviourWithItsSettings) {
    // A template carrying the component, with its own settings.
    Engine::GameObject* scaled = Engine::GameObject::CreateTemplate("Scaled");
    scaled->AddComponent<Widgets::Widget>();
    auto* templateScale = scaled->AddComponent<ClickScale>();
    templateScale->pressSound = "tap";
    templateScale->releaseSound = "untap";
    Engine::Resources::Register("GUI/Prefabs/Scaled", scaled);

    struct Case {
        std::vector<std::string> behaviours;
        std::optional<std::string> style;
        std::string press, release;
    };
    // The component is asked for by short name, by full name, and through a template that already
    // carries it. Only the last has settings other than the defaults, so "tap" and "untap" prove
    // that they reach the fast behaviour.
    const Case cases[] = {
        {{"ClickScale"}, std::nullopt, "press", "release"},
        {{"Behaviors.ClickScale"}, std::nullopt, "press", "release"},
        {{}, "Scaled", "tap", "untap"},
    };
    for (const Case& c : cases) {
        // The template case has no behaviour names, so front() may be evaluated only when there is
        // no style.
        SCOPED_TRACE(c.style ? *c.style : c.behaviours.front());
        Trace().clear();
        std::shared_ptr<QRWElement> e = Build(c.behaviours, c.style);
        const std::vector<QRWAbstractBehaviourInterface*> behaviours = e->QRWBehaviors();
        ASSERT_EQ(behaviours.size(), 1u);
        auto* fast = dynamic_cast<ClickScaleFast*>(behaviours[0]);
        ASSERT_NE(fast, nullptr);
        EXPECT_EQ(e->GetClickScaleFast().get(), fast);
        EXPECT_EQ(fast->Element(), e);
        EXPECT_EQ(fast->pressSound, c.press);
        EXPECT_EQ(fast->releaseSound, c.release);
        // No component is left running; the template's copy goes at the end of the frame.
        EXPECT_TRUE(Live<ClickScale>(*e).empty());
        EXPECT_EQ(Trace(), (std::vector<std::string>{"clickScaleFast.created"}));
        Engine::Runtime::RunFrame();
        EXPECT_EQ(e->SceneObject()->GetComponent<ClickScale>(), nullptr);
        EXPECT_EQ(Trace(), (std::vector<std::string>{"clickScaleFast.created"}));  // the copy got no hook
    }
    // Named by its own class, the fast behaviour is not a component class: nothing is added.
    EXPECT_TRUE(Build({"ClickScaleFast"})->QRWBehaviors().empty());
}

TEST_F(QRWElementBehavioursTest, ALookupKeepsTheClassUnderBothNamesAndAMissIsNotKept) {
    // This has to come before the first GetOrRegisterBehaviorType call for the class, since that
    // call fills the cache. One lookup is enough for both names: asking for "Carousel" also stores
    // "Behaviors.Carousel", and for Marker it works from the full name to the short one.
    EXPECT_EQ(QRWElement::CachedBehaviorType("Carousel"), nullptr);
    EXPECT_EQ(QRWElement::GetOrRegisterBehaviorType("Carousel"), TypeOf<Carousel>());
    EXPECT_EQ(QRWElement::CachedBehaviorType("Carousel"), TypeOf<Carousel>());
    EXPECT_EQ(QRWElement::CachedBehaviorType("Behaviors.Carousel"), TypeOf<Carousel>());
    EXPECT_EQ(QRWElement::GetOrRegisterBehaviorType("Behaviors.Marker"), TypeOf<Marker>());
    EXPECT_EQ(QRWElement::CachedBehaviorType("Marker"), TypeOf<Marker>());

    // The failed lookup leaves nothing in the cache. If the null result were stored, the same name
    // would still fail after TypeOf<Late>() has described the class.
    EXPECT_EQ(QRWElement::GetOrRegisterBehaviorType("Late"), nullptr);
    EXPECT_EQ(QRWElement::CachedBehaviorType("Late"), nullptr);
    TypeOf<Late>();
    EXPECT_EQ(QRWElement::GetOrRegisterBehaviorType("Late"), TypeOf<Late>());

    // An unknown name is logged and the element is built without it.
    std::shared_ptr<QRWElement> e = Build({"Nope", "Carousel"});
    EXPECT_EQ(Logged("Could not create QRWBehaviour Nope"), 1);
    // The unknown name comes first in the record, so finding the Carousel shows that building went
    // on after the failure.
    ASSERT_EQ(e->QRWBehaviors().size(), 1u);
    EXPECT_NE(dynamic_cast<Carousel*>(e->QRWBehaviors()[0]), nullptr);
}

TEST_F(QRWElementBehavioursTest, LookupsAndRemovalsTakeTheExactClassLastFirst) {
    // With the two markers added below, the list is Carousel 0, ClickScaleFast 1, TabList 2,
    // Carousel 3, Marker 4, Marker 5. A lookup takes the last match, hence index 3 for Carousel
    // and 5 for Marker.
    std::shared_ptr<QRWElement> e = Build({"Carousel", "ClickScale", "TabList", "Carousel"});
    e->AddBehaviourFastFromType(TypeOf<Marker>());
    e->AddBehaviourFastFromType(TypeOf<Marker>());
    const std::vector<QRWAbstractBehaviourInterface*> all = e->QRWBehaviors();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(e->GetQRWBehavior(TypeOf<Carousel>()), all[3]);
    EXPECT_EQ(e->GetQRWBehavior(TypeOf<Marker>()), all[5]);
    EXPECT_EQ(e->GetQRWBehavior(TypeOf<QRWAbstractBehaviour>()), nullptr);  // exact classes only
    EXPECT_EQ(e->GetQRWBehavior(TypeOf<Late>()), nullptr);

    Trace().clear();
    // Removal accepts the fast class by its own name, although creation by that name adds nothing.
    // Every behaviour of the class goes, so two markers leave two destroy entries.
    e->RemoveBehaviours("ClickScaleFast");
    e->RemoveBehaviours("Marker");
    EXPECT_EQ(e->GetClickScaleFast(), nullptr);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"clickScaleFast.destroy", "marker.destroy", "marker.destroy"}));

    // Components are destroyed without their DestroyBehaviour.
    Trace().clear();
    e->RemoveBehaviours(TypeOf<Carousel>());
    EXPECT_TRUE(Trace().empty());
    EXPECT_TRUE(Live<Carousel>(*e).empty());
    // Both carousels are gone at once and the TabList from index 2 is the only one left.
    EXPECT_EQ(e->QRWBehaviors(), (std::vector<QRWAbstractBehaviourInterface*>{all[2]}));

    e->RemoveBehaviours("Nope");
    EXPECT_EQ(Logged("Trying to remove unknown type Nope"), 1);

    // One behaviour at a time; one that is not in the list is left alone.
    e->AddBehaviour("Carousel");
    // AddBehaviour appends, so the new carousel is at the back, behind the TabList.
    auto* carousel = dynamic_cast<Carousel*>(e->QRWBehaviors().back());
    ASSERT_NE(carousel, nullptr);
    e->RemoveBehaviour(dynamic_cast<TabList*>(all[2]));
    auto* marker = dynamic_cast<Marker*>(e->AddBehaviourFastFromType(TypeOf<Marker>()).get());
    ASSERT_NE(marker, nullptr);
    // It has the same class as the listed marker but was never added. Removal therefore has to
    // compare the object itself and not its type.
    Marker stranger;
    e->RemoveBehaviourFast(&stranger);
    e->RemoveBehaviour(carousel);
    // The pointer can still be read after the removal because the component is only scheduled for
    // destruction and no frame has run since.
    EXPECT_TRUE(carousel->IsDestroyScheduled());
    Trace().clear();
    e->RemoveBehaviourFast(marker);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"marker.destroy"}));
    EXPECT_TRUE(e->QRWBehaviors().empty());
}

TEST_F(QRWElementBehavioursTest, TheHooksRunOverTheListInCreationOrder) {
    std::shared_ptr<QRWElement> e = Build({"Carousel", "TabList"});
    // The listener writes to the same trace as the behaviours, which makes its place after their
    // destroy hooks visible.
    e->BindDestroyEvent([] { Trace().push_back("element.OnDestroy"); }, false);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"carousel.created", "tabList.created"}));
    // Added later: the caller sets it up.
    e->AddBehaviour("ClickScale");
    // Only behaviours named in the record have received their element by this point. The missing
    // element does not keep this one out of the later hooks, and Note records them regardless.
    EXPECT_EQ(e->GetClickScaleFast()->Element(), nullptr);

    Trace().clear();
    e->OnInit(false);
    e->Update();
    e->Destroy();
    // The entries are grouped by hook: each pass goes through the whole list before the next
    // begins, with the late addition at the end.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"carousel.init", "tabList.init", "clickScaleFast.init",
                                                 "carousel.update", "tabList.update", "clickScaleFast.update",
                                                 "carousel.destroy", "tabList.destroy", "clickScaleFast.destroy",
                                                 "element.OnDestroy"}));
}

TEST_F(QRWElementBehavioursTest, AChangeOfTheListInsideAHookFails) {
    struct Case {
        std::string hook;
        std::function<void(QRWElement&)> change;
    };
    // Each change is made from inside the named hook. The first one strikes during Build, so no
    // element is returned; the others strike in OnInit, Update or Destroy and leave an element to
    // examine.
    const Case cases[] = {
        {"created", [](QRWElement& e) { e.AddBehaviour("TabList"); }},
        {"init", [](QRWElement& e) { e.AddBehaviour("Carousel"); }},
        {"update", [](QRWElement& e) { e.RemoveBehaviours("Carousel"); }},
        {"update", [](QRWElement& e) { e.AddBehaviourFastFromType(TypeOf<Marker>()); }},
        {"destroy", [](QRWElement& e) { e.RemoveBehaviourFast(e.GetClickScaleFast().get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        OnHook() = nullptr;
        std::shared_ptr<QRWElement> e;
        bool failed = false;
        // Hooks with another name pass without effect. In an "update" case, creation and OnInit
        // finish normally, then the carousel's update makes the change, the exception leaves
        // Update, and Destroy is not reached.
        OnHook() = [&](const std::string& hook, QRWElement& element) {
            if (hook == c.hook) c.change(element);
        };
        try {
            e = Build({"Carousel", "ClickScale"});
            e->OnInit(false);
            e->Update();
            e->Destroy();
        } catch (const Base::InvalidOperationException&) {
            failed = true;
        }
        EXPECT_TRUE(failed);
        // The callback refers to locals of this iteration and would fire again on later hooks, so
        // it is removed before the element is used further.
        OnHook() = nullptr;
        if (!e) continue;  // it failed while being built
        // The list is as it was, and outside a hook it can change.
        EXPECT_EQ(e->QRWBehaviors().size(), 2u);
        EXPECT_NE(e->GetClickScaleFast(), nullptr);
        // The hook was left by an exception, so a successful addition shows that the list is
        // opened again on that path too.
        e->AddBehaviour("TabList");
        EXPECT_EQ(e->QRWBehaviors().size(), 3u);
    }
}

}  // namespace
