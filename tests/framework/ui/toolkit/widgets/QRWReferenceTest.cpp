/*
 * Checks how a reference record embeds the root element of a registered window in place of itself.
 * The fixture registers a window whose root has its own size, anchor, margin and script, and a
 * reference that differs in placement and size, so each test can tell whose value won. Most tests
 * go through QRWFactory::Create with the record; the others call Resolve on a QRWReference, to set
 * an option first or to use a window id alone. Both ways build the element from the window's own
 * record. A window that is unknown or has no root element makes Resolve throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/script/runtime/RuntimeTypes.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWReferenceModel.h"
#include "framework/ui/toolkit/widgets/QRWReference.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;
using namespace ElementTesting;

namespace {

// The window's root record and the reference stay reachable as members, so a test can change them
// before it creates an element.
class QRWReferenceTest : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        // Comes before the scripts of the test records are compiled, so that the runtime types are
        // known by then.
        QuorScript::RegisterRuntimeTypes();
        // The window "Inner": its root element is 300 x 100, anchored left with a margin, scripted.
        content = Box("content", {}, 300, 100);
        content->Anchor = "Left";
        content->LeftMargin = 7;
        content->Script = "int n = 1;";
        // The window is found by the id of its outer box, "Inner", not by the file path given
        // beside it. The box is only the wrapper; its child is what gets embedded.
        QRWWindowManager::Instance()->RegisterWindow({Box("Inner", {content})}, "UI/Inner.protoqrw");
        reference = std::make_shared<QRWReferenceModel>();
        reference->Id = "ref", reference->WindowId = "Inner";
        reference->X = 5, reference->Y = 6, reference->Width = 50, reference->Height = 60, reference->Opacity = 0.5f;
        // Top against the root's Left, and a margin on the other side, so that a mix of the two
        // placements would be noticed.
        reference->Anchor = "Top", reference->TopMargin = 3;
    }
    std::shared_ptr<QRWContainerModel> content;
    std::shared_ptr<QRWReferenceModel> reference;
};

}  // namespace

TEST_F(QRWReferenceTest, TheEmbeddedRootTakesTheReferencesPlacementAndKeepsItsSizeUnlessAllowed) {
    auto element = QRWFactory::Create(reference);
    // The exact class is compared: the result is the window's root itself, not a wrapper around
    // it.
    EXPECT_EQ(typeid(*element), typeid(QRWContainer));
    // The element shares the window's record, so the reference's values have to go onto the
    // element; in the record they would change every later use of the window.
    EXPECT_EQ(element->Model, content);
    EXPECT_EQ(element->Id(), "ref");
    EXPECT_EQ(element->X, 5);
    EXPECT_EQ(element->Y, 6);
    EXPECT_FLOAT_EQ(element->Opacity(), 0.5f);
    EXPECT_EQ(element->Anchor, AnchorBitfield::Top);
    EXPECT_EQ(element->TopMargin, 3);
    // The reference sets no left margin, and that replaces the root's 7: margins are taken over as
    // a set, not merged.
    EXPECT_EQ(element->LeftMargin, 0);
    EXPECT_EQ(element->Width, 300);
    EXPECT_EQ(element->Height, 100);

    // Works on the next element created; the size goes from the root's 300 x 100 to the
    // reference's 50 x 60.
    reference->AllowResize = true;
    auto resized = QRWFactory::Create(reference);
    EXPECT_EQ(resized->Width, 50);
    EXPECT_EQ(resized->Height, 60);
}

TEST_F(QRWReferenceTest, WithTheNewModelTheRootKeepsItsOwnAnchorAndMargins) {
    QRWReference embed(reference);
    // Has to be set before Resolve, which is where the placement is applied.
    embed.UseNewModel = true;
    auto element = embed.Resolve();
    EXPECT_EQ(element->Anchor, AnchorBitfield::Left);
    EXPECT_EQ(element->LeftMargin, 7);
    EXPECT_EQ(element->TopMargin, 0);
    // The position still comes from the reference; only anchor and margins are left to the root.
    EXPECT_EQ(element->X, 5);
}

TEST_F(QRWReferenceTest, TheRootKeepsTheWindowsScriptUnlessTheReferenceHasOne) {
    // The script the root element has when built on its own.
    const auto own = QRWFactory::Create(content)->Script();
    // Compares the script objects, not their text. Both elements come from one record, which
    // compiles its script once, so they share it.
    EXPECT_EQ(QRWFactory::Create(reference)->Script(), own);

    // (A record compiles its script once: a new record with a script.)
    auto withScript = std::make_shared<QRWReferenceModel>();
    // Only the window id and the script are set, since nothing else matters for this check.
    withScript->WindowId = "Inner", withScript->Script = "int m = 2;";
    auto scripted = QRWFactory::Create(withScript);
    ASSERT_NE(scripted->Script(), nullptr);
    EXPECT_EQ(scripted->Script(), withScript->CompiledScript());

    // Without a reference record the root is returned as built.
    auto plain = QRWReference("Inner").Resolve();
    // With no record there is no id or placement to apply, so the root keeps its own "content" and
    // Left.
    EXPECT_EQ(plain->Id(), "content");
    EXPECT_EQ(plain->Anchor, AnchorBitfield::Left);
    EXPECT_THROW(QRWReference("Nothing").Resolve(), Base::InvalidOperationException);
}

TEST_F(QRWReferenceTest, TheRootTakesTheReferencesColourWhenSetAndItsVisibilityAndEnabledState) {
    // Changed after the window was registered; it still takes effect because the manager works
    // with the same record and reads it on creation.
    content->Color = "#102030";
    struct Case {
        std::optional<std::string> colour;
        bool visible, enabled;
        std::optional<std::string> expectedColour;
    };
    // Only the last case brings a colour that replaces the root's. Visible and enabled take
    // different values across the cases, so one written in place of the other would show.
    for (const Case& c : {Case{std::nullopt, false, true, "#102030"}, Case{"", true, false, "#102030"},
                          Case{"#FF0000", false, false, "#FF0000"}}) {
        reference->Color = c.colour, reference->Visible = c.visible, reference->Enabled = c.enabled;
        auto element = QRWFactory::Create(reference);
        EXPECT_EQ(element->Color, c.expectedColour);
        EXPECT_EQ(element->Visible(), c.visible);
        EXPECT_EQ(element->Enabled(), c.enabled);
    }
}

TEST_F(QRWReferenceTest, AWindowWithoutRootElementCannotBeEmbedded) {
    QRWWindowManager::Instance()->RegisterWindow({Box("Empty")}, "UI/Empty.protoqrw");
    // Registering such a window succeeds and its id is known, so the exception below is about the
    // missing root and not about an unknown window.
    ASSERT_TRUE(QRWFactory::Exists("Empty"));
    EXPECT_THROW(QRWReference("Empty").Resolve(), Base::InvalidOperationException);
}
