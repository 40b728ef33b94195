// The skeleton element: its settings from its record or from another skeleton, its scene
// object, and one-shot animations.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/toolkit/model/QRWSkeletonModel.h"
#include "framework/ui/toolkit/widgets/QRWSkeleton.h"
#include "platform/base/Exception.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;
using namespace ElementTesting;

namespace {

using QRWSkeletonTest = ElementFixture;

// The values are chosen to differ from the defaults of a skeleton without a record, such as Loop
// true and Scale 0, so a setting that was not taken over is noticed.
std::shared_ptr<QRWSkeletonModel> Record() {
    auto m = std::make_shared<QRWSkeletonModel>();
    m->Id = "hero", m->AnimationName = "run", m->Loop = false, m->Scale = 0.75f;
    m->TexturePath = "Skeletons/hero.png";
    return m;
}

TEST_F(QRWSkeletonTest, ASkeletonTakesItsRecordsSettingsAndLoopsUntilARecordSaysOtherwise) {
    // Made directly, so these tests need no factory entry for skeletons.
    auto fromRecord = QRWElement::Make<QRWSkeleton>(Record());
    EXPECT_EQ(fromRecord->Id(), "hero");
    EXPECT_EQ(fromRecord->AnimationName, "run");
    EXPECT_FALSE(fromRecord->Loop);
    EXPECT_FLOAT_EQ(fromRecord->Scale, 0.75f);
    // Its scene object is a copy of the area template (named after the element).
    ASSERT_NE(fromRecord->SceneObject(), nullptr);
    EXPECT_EQ(fromRecord->SceneObject()->name(), "hero");
    EXPECT_NE(fromRecord->Widget(), nullptr);
    // The template is looked up by the element's class, so the class must have an entry in the
    // prefab cache.
    EXPECT_EQ(PrefabCacheManager::GetDefaultPrefab(typeid(QRWSkeleton)), "QuorWin_Area");

    // A record of another class, or none, leaves the defaults.
    for (const auto& model : {std::shared_ptr<QRWElementModel>(Leaf("plain")), std::shared_ptr<QRWElementModel>()}) {
        // The constructor has to accept both a record without skeleton settings and a null one;
        // neither may throw or leave a value unset.
        auto skeleton = QRWElement::Make<QRWSkeleton>(model);
        EXPECT_TRUE(skeleton->Loop);
        EXPECT_EQ(skeleton->AnimationName, std::nullopt);
        EXPECT_FLOAT_EQ(skeleton->Scale, 0);
    }
}

TEST_F(QRWSkeletonTest, ACopyTakesAnotherSkeletonsSettingsAndRefusesAnyOtherElement) {
    auto source = QRWElement::Make<QRWSkeleton>(Record());
    source->defaultAnimation = "idle";
    auto copy = std::dynamic_pointer_cast<QRWSkeleton>(source->Clone());
    ASSERT_NE(copy, nullptr);
    // These values can only come from the source element, as the copy has no record to read them
    // from.
    EXPECT_EQ(copy->AnimationName, "run");
    EXPECT_FALSE(copy->Loop);
    EXPECT_FLOAT_EQ(copy->Scale, 0.75f);
    EXPECT_EQ(copy->Model, nullptr);

    auto other = Plain(Leaf("other"));
    try {
        // The source element is the third argument, and a plain element has none of the settings a
        // skeleton would read.
        QRWElement::Make<QRWSkeleton>(nullptr, nullptr, other.get());
        ADD_FAILURE() << "a skeleton was copied from a plain element";
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid argument, element is not a QRWSkeleton");
    }
}

TEST_F(QRWSkeletonTest, AOneShotAnimationPlaysThenReturnsToTheIdleOneAndKeepsTheLoopSetting) {
    for (const bool loop : {true, false}) {
        auto skeleton = QRWElement::Make<QRWSkeleton>(Record());
        // Set over the record's false, so both starting values are tried; with one alone, a call
        // that forces Loop to that value would go unnoticed.
        skeleton->Loop = loop;
        // The first name becomes the current animation and the second is stored as the one to go
        // back to. Loop belongs to the caller and must come through unchanged. The checks read the
        // settings straight after the call, with no pass in between.
        skeleton->PlayAnimationOnce("attack", "idle");
        EXPECT_EQ(skeleton->AnimationName, "attack");
        EXPECT_EQ(skeleton->defaultAnimation, "idle");
        EXPECT_EQ(skeleton->Loop, loop);
    }
}

}  // namespace
