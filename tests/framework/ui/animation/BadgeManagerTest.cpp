// Badge counts by hierarchical key and the elements told of them.

#include "framework/ui/animation/BadgeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/script/program/QuorScriptProgram.h"
#include "framework/ui/UIModule.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

namespace {

using Framework::QuorWin::QRWElement;
using Framework::UI::BadgeManager;

class BadgeManagerTest : public ElementTesting::ElementFixture {
protected:
    // Every update as "<element id>=<count>".
    void SetUp() override {
        ElementFixture::SetUp();
        window = ElementTesting::Window(ElementTesting::Box("w"));
        BadgeManager::SetOnBadgeUpdated(
            [this](QRWElement* e, int count) { updates.push_back(e->Id().value_or("") + "=" + std::to_string(count)); });
    }
    void TearDown() override {
        BadgeManager::SetOnBadgeUpdated(nullptr);
        ElementFixture::TearDown();
    }
    std::shared_ptr<QRWElement> Badge(const std::string& id) { return window->AddChild(ElementTesting::Leaf(id)); }
    // The updates since the last call.
    std::vector<std::string> Updates() { return std::exchange(updates, {}); }

    std::vector<std::string> updates;
};

TEST_F(BadgeManagerTest, AKeyCountsItselfAndTheKeysBelowIt) {
    BadgeManager::SetCount("shop/chest", 2);
    BadgeManager::SetCount("shop/offer", 1);
    BadgeManager::SetCount("shopping", 5);
    struct Case {
        const char* key;
        int count;
    };
    const std::vector<Case> cases = {{"shop", 3}, {"shop/chest", 2}, {"sho", 0}, {"shop/chest/gold", 0}, {"shopping", 5}};
    for (const Case& c : cases) EXPECT_EQ(BadgeManager::GetCount(c.key), c.count) << c.key;
    // Elements under "shop" and "shop/chest" hear the totals on registration and on changes.
    auto shop = Badge("shop");
    auto chest = Badge("chest");
    BadgeManager::Register(shop, "shop");
    BadgeManager::Register(chest, "shop/chest");
    EXPECT_EQ(Updates(), (std::vector<std::string>{"shop=3", "shop=3", "chest=2"}));
    BadgeManager::Delete("shop/chest");
    EXPECT_EQ(Updates(), (std::vector<std::string>{"shop=1", "chest=0"}));
    EXPECT_EQ(BadgeManager::badgesCount().count("shop/chest"), 0u);  // only non-zero counts are kept
}

TEST_F(BadgeManagerTest, RegistrationsAreOncePerKeyAndDestroyedElementsAreDropped) {
    auto a = Badge("a");
    auto b = Badge("b");
    BadgeManager::Register(a, "mail");
    BadgeManager::Register(a, "mail");  // once per key
    BadgeManager::Register(a, "mail/gift");
    BadgeManager::Register(b, "mail");
    BadgeManager::Register(nullptr, "mail");
    Updates();
    // A zero count for a key never set changes nothing but still updates every element.
    BadgeManager::SetCount("unknown", 0);
    EXPECT_EQ(Updates(), (std::vector<std::string>{"a=0", "b=0", "a=0"}));
    BadgeManager::SetCount("mail/gift", 4);
    EXPECT_EQ(Updates(), (std::vector<std::string>{"a=4", "b=4", "a=4"}));
    // A destroyed element hears nothing more; one that is gone neither.
    a->Destroy();
    b.reset();
    window.reset();
    BadgeManager::UpdateElements();
    EXPECT_TRUE(Updates().empty());
}

TEST_F(BadgeManagerTest, ACallbackMayChangeCountsOrReplaceItself) {
    auto a = Badge("a");
    auto b = Badge("b");
    BadgeManager::Register(a, "quests");
    BadgeManager::Register(b, "quests");
    int calls = 0;
    BadgeManager::SetOnBadgeUpdated([&calls](QRWElement*, int count) {
        ++calls;
        if (count == 1) BadgeManager::SetOnBadgeUpdated(nullptr);
    });
    BadgeManager::SetCount("quests", 1);
    EXPECT_EQ(calls, 2);  // the running update goes on with the callback it started with
    BadgeManager::SetCount("quests", 2);
    EXPECT_EQ(calls, 2);
}

TEST_F(BadgeManagerTest, ScriptsReachTheCountsByName) {
    Framework::UI::RegisterUIModule();
    QuorScript::QuorScriptProgram p(
        "int Go() { BadgeManager.SetCount(\"news/a\", 2); BadgeManager.SetCount(\"news/b\", 3); "
        "return BadgeManager.GetCount(\"news\"); }");
    EXPECT_EQ(p.Exec<int>("Go"), 5);
}

}  // namespace
