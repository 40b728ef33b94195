// The life bar on the manual clock: the second bar waits, then follows at its rate, and a heal
// moves it at once; the colour threshold; nickname mode; the armour icon's fade; a bar out of
// nothing. Damage numbers: size and colour by kind, back in their pool after their life time.

#include "game/flow/hud/Lifebar.h"

#include <gtest/gtest.h>

#include "game/flow/hud/DmgNumbers.h"
#include "platform/engine/Application.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"
#include "testing/CountingAllocator.h"
#include "tests/game/flow/hud/HUDFixture.h"

namespace {

using Engine::GameObject;

class LifebarTest : public HUDTests::HUDTest {
protected:
    void SetUp() override {
        HUDTest::SetUp();
        bar = panel->shieldBar.Get();
        // Both fills and the bar's own value start at full together. If they disagreed, the first
        // SetText could count as a heal instead of a loss, and the second bar would not wait.
        bar->barImage.Get()->SetFillAmount(1);
        bar->secondBarImage.Get()->SetFillAmount(1);
        bar->currentValue = 1;
        icon = GameObject::Create("Armor")->AddComponent<Engine::UI::Image>();
        icon->gameObject()->transform()->SetParent(bar->gameObject()->transform(), false);
        // Starts hidden, so that ShowArmorIcon has to switch it on itself.
        icon->gameObject()->SetActive(false);
        bar->armor = Engine::MakeHandle(icon);
    }
    float Main() const { return bar->barImage.Get()->fillAmount(); }
    float Second() const { return bar->secondBarImage.Get()->fillAmount(); }

    Game::Lifebar* bar = nullptr;
    Engine::UI::Image* icon = nullptr;
};

TEST_F(LifebarTest, ALossShowsAtOnceTheSecondBarWaitsThenShrinksAndAHealMovesItAtOnce) {
    // 60 of 100 makes 0.6 the target of both bars.
    bar->SetText(60, 100, false);
    StepBy(0.05);
    EXPECT_NEAR(Main(), 0.6f, 1e-4) << "20 per second over a 0.05 s frame: there at once";
    // Together with the first frame this makes 0.2 s. The comparison is exact because the second
    // bar must not have moved at all.
    Run(0.15);
    EXPECT_EQ(Second(), 1) << "the mark stays for 0.2 s";
    // The expected fill is 1 - 0.5 * 0.35 = 0.825. The tolerance of 0.03 equals 0.06 s of
    // shrinking, which leaves room for the frame in which it begins.
    Run(0.45);
    EXPECT_NEAR(Second(), 1 - 0.5f * 0.35f, 0.03f) << "then shrinks at 0.5 per second";
    // From about 0.825 down to 0.6 takes some 0.45 s at 0.5 per second, so a full second would
    // overshoot if the bar did not stop at the value.
    Run(1);
    EXPECT_NEAR(Second(), 0.6f, 1e-4) << "down to the value, not past it";
    // A rise from 0.6 to 0.9: the second bar is already there after a single frame, without the
    // wait that a loss has.
    bar->SetText(90, 100, false);
    StepBy(0.05);
    EXPECT_NEAR(Second(), 0.9f, 1e-4);
    // The number scrambles in over several frames, so the text is read only after it has settled.
    Run(0.5);
    EXPECT_EQ(bar->text.Get()->text(), "90");
}

TEST_F(LifebarTest, TheColourThresholdNicknameModeAndABarOutOfNothing) {
    bar->changeColor = true;
    // The limit itself counts as good: 20 of 100 keeps the good colour and 19.9 turns bad. Ending
    // on 100 shows that the colour also changes back.
    for (const float value : {20.0f, 19.9f, 100.0f}) {
        bar->SetText(value, 100, true);
        EXPECT_EQ(bar->barImage.Get()->color(), value < 20 ? bar->badColor : bar->goodColor) << value;
    }
    bar->SetNickname("</color>Boss");  // while the last number still scrambles in
    // In nickname mode a new value moves the fill to 0.4 but must leave the text alone, including
    // the number that was still on its way.
    bar->SetText(40, 100, true);
    Run(0.5);
    EXPECT_EQ(bar->text.Get()->text(), "</color>Boss") << "the nickname stays";
    EXPECT_NEAR(Main(), 0.4f, 1e-4) << "the bars still move";
    bar->ShowNickname();
    EXPECT_FALSE(bar->barImage.Get()->gameObject()->activeSelf());

    bar->useNickname = false;
    // A maximum of 0 must not lead to a division: the value and the fill are 0 and the colour is
    // the bad one, all without a frame in between, while the text still gets the 7.
    bar->SetText(7, 0, true);
    EXPECT_EQ(bar->currentValue, 0);
    EXPECT_EQ(bar->barImage.Get()->fillAmount(), 0);
    EXPECT_EQ(bar->barImage.Get()->color(), bar->badColor);
    Run(0.5);
    EXPECT_EQ(bar->text.Get()->text(), "7") << "the number still shows";
}

TEST_F(LifebarTest, TheArmourIconFadesAsItGrowsOnlyWhileTheBarShows) {
    bar->ShowArmorIcon();
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    bar->HideArmorIcon();
    Run(0.4);
    EXPECT_EQ(icon->color().a, 0);
    EXPECT_NEAR(icon->gameObject()->transform()->localScale().x, bar->maxScaleArmorHide, 1e-4);
    EXPECT_TRUE(icon->gameObject()->activeSelf()) << "its object stays";

    // The first fade left the alpha at 0, so it is set back to 1; otherwise a second fade could
    // not be told from none.
    icon->SetColor(Engine::Color::white());
    bar->gameObject()->SetActive(false);
    bar->HideArmorIcon();
    Run(0.4);
    EXPECT_EQ(icon->color().a, 1) << "nothing on a hidden bar";
}

TEST_F(LifebarTest, DamageNumbersTakeTheLookOfTheirKindAndGoBackToThePoolAfterTheirLifeTime) {
    // The playing flag is global, so it is switched back at the end of the test.
    Engine::Application::SetIsPlaying(true);
    GameObject* object = GameObject::Create("Damage");
    object->AddComponent<Engine::RectLayout>();
    auto* label = object->AddComponent<Engine::UI::Text>();
    auto* animation = object->AddComponent<Engine::Animation>();
    auto* number = object->AddComponent<Game::DmgNumbers>();
    number->lifeTime = 0.5f;
    // Either clip may be played for a number, so the check below accepts both names.
    number->clips = {{"Up", 0.5f}, {"Side", 0.5f}};
    struct Row {
        Game::DMG_TYPE type;
        Engine::Vector2 size;
        Engine::Color colour;
    };
    // The kind decides size and colour together. The last row casts a value outside the named
    // kinds and expects the neutral look for it.
    const Row rows[] = {{Game::DMG_TYPE::CRIT, number->critSize, {1, 0.922f, 0.016f, 1}},
                        {Game::DMG_TYPE::SHIELD, number->shieldSize, number->shieldColor},
                        {Game::DMG_TYPE::NEUTRAL, number->neutralSize, Engine::Color::white()},
                        {static_cast<Game::DMG_TYPE>(7), number->neutralSize, Engine::Color::white()}};
    // Counts across all rows: each InitDmg has to add exactly one play.
    int plays = 0;
    for (const Row& row : rows) {
        // The round before ended with the object switched off, so it is switched on before the
        // number is set up again.
        object->SetActive(true);
        number->InitDmg("-12", row.type);
        EXPECT_EQ(label->text(), "-12");
        EXPECT_EQ(object->GetComponent<Engine::RectLayout>()->sizeDelta(), row.size);
        EXPECT_EQ(label->color(), row.colour);
        EXPECT_EQ(static_cast<int>(animation->plays().size()), ++plays);
        EXPECT_TRUE(animation->clip() == "Up" || animation->clip() == "Side");
        // The two runs bracket the life time of 0.5 s: still shown at 0.45 s, gone at 0.55 s.
        Run(0.45);
        EXPECT_TRUE(object->activeInHierarchy());
        Run(0.1);
        EXPECT_FALSE(object->activeInHierarchy()) << "back in its pool";
        // Made a root object again, so that in the next round its own active flag alone decides
        // whether it is active in the hierarchy.
        object->transform()->SetParent(nullptr);
    }
    Engine::Application::SetIsPlaying(false);
}

TEST_F(LifebarTest, ADamageNumberShownAgainAndSentBackAllocatesNothing) {
    Engine::Application::SetIsPlaying(true);
    GameObject* object = GameObject::Create("Damage");
    object->AddComponent<Engine::RectLayout>();
    object->AddComponent<Engine::UI::Text>();
    auto* number = object->AddComponent<Game::DmgNumbers>();
    number->lifeTime = 0.5f;
    // Every kind once, so that the pool and the delayed calls are warm.
    const Game::DMG_TYPE kinds[] = {Game::DMG_TYPE::CRIT, Game::DMG_TYPE::SHIELD, Game::DMG_TYPE::NEUTRAL};
    for (const Game::DMG_TYPE kind : kinds) {
        object->SetActive(true);
        number->InitDmg("-12", kind);
        Run(0.6);
        // Each number has to be back before the next round starts, or the measured rounds would
        // not begin with a filled pool.
        ASSERT_FALSE(object->activeInHierarchy());
    }
    for (const Game::DMG_TYPE kind : kinds) {
        object->SetActive(true);
        // Read after the object is switched on, so that only the allocations of InitDmg are
        // counted and not those of the activation.
        const uint64_t before = Testing::CountingAllocator::Allocations();
        // The text differs from the warm-up's, so the label really has to change.
        number->InitDmg("-34", kind);
        EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u);
        Run(0.6);
        EXPECT_FALSE(object->activeInHierarchy()) << "back in its pool";
    }
    Engine::Application::SetIsPlaying(false);
}

}  // namespace
