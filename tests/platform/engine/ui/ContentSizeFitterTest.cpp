// The fitter sizes its object's height to the text's lines; without a text it leaves the
// rect as it was. The scroll view's position stays within 0 to 1.

#include "platform/engine/ui/ContentSizeFitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "tests/platform/engine/EngineFixture.h"

namespace {

using namespace Engine;

// Calls the fitter by hand and reads the result back from the rect layout. The fitter is handed no
// references: it works on the layout and the text that sit on its own object, so both are added
// before the call. The end of the test turns to the scroll view's position.
class ContentSizeFitterTest : public EngineTests::EngineTest {};

TEST_F(ContentSizeFitterTest, TheHeightIsTheLineCountTimesTheFontSize) {
    struct Case {
        std::string text;
        int fontSize;
        float height;
    };
    const std::vector<Case> cases{{"one", 10, 10}, {"a\nb\nc", 12, 36}, {"", 8, 8}, {"end\n", 5, 10}};
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create("Label");
        auto* rect = o->AddComponent<RectLayout>();
        // The height of 1 equals none of the expected heights, so a fitter that did nothing would
        // fail. The width of 40 has to survive the vertical pass.
        rect->SetSizeDelta({40, 1});
        auto* text = o->AddComponent<UI::Text>();
        text->SetText(c.text);
        text->SetFontSize(c.fontSize);
        o->AddComponent<UI::ContentSizeFitter>()->SetLayoutVertical();
        EXPECT_EQ(rect->sizeDelta().y, c.height) << c.text;
        EXPECT_EQ(rect->sizeDelta().x, 40);
    }

    GameObject* bare = GameObject::Create("Bare");
    auto* rect = bare->AddComponent<RectLayout>();
    rect->SetSizeDelta({3, 4});
    bare->AddComponent<UI::ContentSizeFitter>()->SetLayoutVertical();
    EXPECT_EQ(rect->sizeDelta().y, 4);

    auto* scroll = bare->AddComponent<UI::ScrollRect>();
    // Values outside the range are clamped, not refused: 1.5 becomes 1 and -2 becomes 0.
    scroll->SetVerticalNormalizedPosition(1.5f);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(-2);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
}

}  // namespace
