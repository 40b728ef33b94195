// Engine UI texts that show the localized text of their key.

#include <gtest/gtest.h>

#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Text.h"
#include "tests/core/LogFixture.h"

namespace {

using namespace Framework::Localization;
using Engine::GameObject;
using Engine::UI::Text;

// The component takes its key from the element's text, keeps it in localizationKey and writes the
// looked-up text over the element. Tests that change the language call LocalizeAll afterwards to
// refresh what is shown.
class LocalizedTextTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        l10n = LocalizationManager::Instance();
        l10n->projectPrefix.clear();
        l10n->SetLanguage(Language::ENGLISH);
        l10n->SetTable(Language::ENGLISH, {{"Common.Ready", "Ready"}, {"Common.Go", "Go"}});
        // The entry "Ready" is a trap: its text would show up if the component took its key again
        // from the English text it had written.
        l10n->SetTable(Language::FRENCH, {{"Common.Ready", "Prêt"}, {"Ready", "not this one"}});
    }
    void TearDown() override {
        // The manager is reached through Instance() and not owned by the test, so French must not
        // stay current for tests that follow.
        l10n->SetLanguage(Language::ENGLISH);
        LogTest::TearDown();
    }
    // An object whose text element shows `shown`, with a LocalizedText added after it.
    static LocalizedText* MakeLocalizedText(const std::string& shown) {
        GameObject* object = GameObject::Create("label");
        // The text must be set before the component is added, because that is when it is taken as
        // the key.
        object->AddComponent<Text>()->SetText(shown);
        return object->AddComponent<LocalizedText>();
    }
    static const std::string& Shown(const LocalizedText* text) { return text->gameObject()->GetComponent<Text>()->text(); }

    LocalizationManager* l10n = nullptr;
};

TEST_F(LocalizedTextTest, TheElementsTextIsTheKeyOnceAndStaysTheKeyInAnotherLanguage) {
    LocalizedText* text = MakeLocalizedText("Common.Ready");
    EXPECT_EQ(text->localizationKey, "Common.Ready");
    EXPECT_EQ(Shown(text), "Ready");
    l10n->SetLanguage(Language::FRENCH);
    LocalizedText::LocalizeAll();
    EXPECT_EQ(Shown(text), "Prêt");
    l10n->SetLanguage(Language::ENGLISH);
    LocalizedText::LocalizeAll();
    EXPECT_EQ(Shown(text), "Ready");

    LocalizedText* missing = MakeLocalizedText("Not.A.Key");
    EXPECT_EQ(Shown(missing), "Not.A.Key");
    LocalizedText* empty = MakeLocalizedText("");
    EXPECT_TRUE(empty->localizationKey.empty());
    EXPECT_EQ(Shown(empty), "");
}

TEST_F(LocalizedTextTest, ItBringsItsElementAndLocalizesOnTheFirstFrameAndWhenEnabled) {
    GameObject* object = GameObject::Create("bare");
    auto* text = object->AddComponent<LocalizedText>();
    ASSERT_NE(object->GetComponent<Text>(), nullptr);
    text->localizationKey = "Common.Go";
    // The key came after the component was added, so nothing is shown until the first frame looks
    // it up.
    EXPECT_EQ(Shown(text), "");
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Shown(text), "Go");

    object->GetComponent<Text>()->SetText("changed");
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Shown(text), "changed");  // only the first frame
    // Enabling the component again, or activating its object as below, localizes once more and
    // overwrites a text set from outside; a later frame alone does not.
    text->SetEnabled(false);
    text->SetEnabled(true);
    EXPECT_EQ(Shown(text), "Go");
    object->GetComponent<Text>()->SetText("changed");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Shown(text), "Go");
}

TEST_F(LocalizedTextTest, LocalizeAllReachesInactiveObjects) {
    LocalizedText* shown = MakeLocalizedText("Common.Ready");
    LocalizedText* hidden = MakeLocalizedText("Common.Ready");
    hidden->gameObject()->SetActive(false);
    GameObject* parent = GameObject::Create("parent");
    LocalizedText* below = MakeLocalizedText("Common.Ready");
    // Active itself but hidden through its parent, unlike the object above that is switched off
    // directly. LocalizeAll must reach both.
    below->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    l10n->SetLanguage(Language::FRENCH);
    LocalizedText::LocalizeAll();
    EXPECT_EQ(Shown(shown), "Prêt");
    EXPECT_EQ(Shown(hidden), "Prêt");
    EXPECT_EQ(Shown(below), "Prêt");
}

}  // namespace
