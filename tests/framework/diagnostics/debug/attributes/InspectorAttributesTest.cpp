/*
 * Checks the attributes that mark fields for the inspector, and the arrow gizmo. The attribute
 * tests cover the values the constructors store, the targets each usage allows, and the lookup of
 * an attribute on a registered type's fields. The last test draws arrows and reads the recorded
 * mesh draws back, so it starts by resetting the engine runtime.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "core/util/TypeInfo.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "framework/diagnostics/debug/attributes/CanEditAttribute.h"
#include "framework/diagnostics/debug/attributes/ConditionalHelpBoxAttribute.h"
#include "framework/diagnostics/debug/attributes/ConditionalHideAttribute.h"
#include "framework/diagnostics/debug/attributes/EnumFlagAttribute.h"
#include "framework/diagnostics/debug/attributes/ExpandableAttribute.h"
#include "framework/diagnostics/debug/attributes/ExtensionsGizmos.h"
#include "framework/diagnostics/debug/attributes/MinMaxSliderAttribute.h"
#include "framework/diagnostics/debug/attributes/ReadOnlyAttribute.h"
#include "framework/diagnostics/debug/attributes/ResourcesValidatorAttribute.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/Runtime.h"

namespace Framework::Diagnostics {
namespace {

// Members are compared as tuples, so one expectation covers a whole object and a swapped argument
// shows up as a mismatch.
TEST(InspectorAttributesTest, ConstructorsStoreTheirArgumentsAndDefaults) {
    const ConditionalHideAttribute one("flag");
    const ConditionalHideAttribute two("flag", true);
    const ConditionalHideAttribute three("flag", true, true);
    using Hide = std::tuple<std::string, std::string, bool, bool, bool>;
    // The tuple order differs from the constructor's: InverseSourceField2 comes before
    // HideInInspector. For two, the argument true therefore lands in fourth place, giving false,
    // true, false.
    const auto hide = [](const ConditionalHideAttribute& a) {
        return Hide(a.ConditionalSourceField, a.ConditionalSourceField2, a.InverseSourceField2, a.HideInInspector,
                    a.Inverse);
    };
    EXPECT_EQ(hide(one), Hide("flag", "", false, false, false));
    EXPECT_EQ(hide(two), Hide("flag", "", false, true, false));
    EXPECT_EQ(hide(three), Hide("flag", "", false, true, true));

    // The last argument sets Inverse, not InverseSourceField2, which stays false along with an
    // empty second source field.
    const ConditionalHelpBoxAttribute help("flag", "careful", ConditionalHelpBoxAttribute::MessageType::Warning, true);
    EXPECT_EQ((std::tuple(help.ConditionalSourceField, help.ConditionalSourceField2, help.InverseSourceField2,
                          help.Inverse, help.messageText, help.type)),
              std::tuple(std::string("flag"), std::string(), false, true, std::string("careful"),
                         ConditionalHelpBoxAttribute::MessageType::Warning));
    // Pins the enum's numeric value, so inserting or reordering members ahead of Error fails here.
    EXPECT_EQ(static_cast<int>(ConditionalHelpBoxAttribute::MessageType::Error), 3);

    const MinMaxSliderAttribute slider(1, 50, true);
    // The whole numbers 1 and 50 are exact as floats, so plain equality is enough.
    EXPECT_EQ(std::tuple(slider.min, slider.max, slider.useSlider), std::tuple(1.0f, 50.0f, true));
    const ButtonAttribute button("OpenDoor", false);
    EXPECT_EQ(std::tuple(button.methodName, button.mini), std::tuple(std::string("OpenDoor"), false));
    const ExpandableAttribute expandable(true, false);
    EXPECT_EQ(std::tuple(expandable.alwaysExpanded, expandable.scriptableConfigMode), std::tuple(true, false));
    EXPECT_EQ(ResourcesValidatorAttribute().pathPrefix, "");
    EXPECT_EQ(ResourcesValidatorAttribute("UI/").pathPrefix, "UI/");
    // Without an argument the name is absent, not empty, unlike pathPrefix above, whose default is
    // an empty string.
    EXPECT_EQ(EnumFlagAttribute().enumName, std::nullopt);
    EXPECT_EQ(EnumFlagAttribute("Areas").enumName, std::optional<std::string>("Areas"));
}

TEST(InspectorAttributesTest, OnlyTheConditionsStandOnMoreThanFieldsAndNoneTwice) {
    // The last column says whether the attribute may also stand on properties, classes and
    // structs; it is true for the two conditional ones alone.
    const std::tuple<const char*, AttributeUsage, bool> cases[] = {
        {"ReadOnly", ReadOnlyAttribute::Usage, false},
        {"CanEdit", CanEditAttribute::Usage, false},
        {"Button", ButtonAttribute::Usage, false},
        {"ConditionalHide", ConditionalHideAttribute::Usage, true},
        {"ConditionalHelpBox", ConditionalHelpBoxAttribute::Usage, true},
        {"EnumFlag", EnumFlagAttribute::Usage, false},
        {"Expandable", ExpandableAttribute::Usage, false},
        {"MinMaxSlider", MinMaxSliderAttribute::Usage, false},
        {"ResourcesValidator", ResourcesValidatorAttribute::Usage, false},
    };
    for (const auto& [name, usage, wide] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(usage.ValidOn(AttributeTargets::Field));
        // The three targets are allowed or refused together, so a usage that permits just one of
        // them fails in either kind of row.
        for (AttributeTargets other : {AttributeTargets::Property, AttributeTargets::Class, AttributeTargets::Struct})
            EXPECT_EQ(usage.ValidOn(other), wide);
        EXPECT_FALSE(usage.allowMultiple);
        EXPECT_TRUE(usage.inherited);
    }
}

// Registration comes first because the fields and their attributes are looked up by name in the
// type information.
TEST(InspectorAttributesTest, TheQualityManagersReadOnlyFieldsAreFoundThroughTheRegistry) {
    RegisterDiagnosticsModule();
    const TypeInfo* type = TypeOf<QualitySettingsManager>();
    for (const char* field : {"defaultQualityIndex", "currentQualityName"}) {
        SCOPED_TRACE(field);
        // Ends the test if the field is unknown, before the next line dereferences it.
        ASSERT_NE(type->GetField(field), nullptr);
        // One entry means the attribute is present and not listed twice, in line with
        // allowMultiple being false.
        EXPECT_EQ(type->GetField(field)->GetCustomAttributes(TypeOf<ReadOnlyAttribute>(), true).size(), 1u);
    }
}

// Compares each component within 0.00001, for values that pass through float multiplication or a
// rotation and may be off in the last digits.
void ExpectNear(const Engine::Vector3& a, const Engine::Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// The direction's length matters as well as its heading: it sets the middle point and the stretch
// along z.
TEST(InspectorAttributesTest, AFatArrowIsDrawnAtItsMiddleAlongItsDirection) {
    Engine::Runtime::Reset();
    struct Case {
        Engine::Vector3 origin, direction;
        float size;
        Engine::Vector3 position, scale, forward;
    };
    // Position is origin plus half the direction: (1, 2, 3) + (2, 0, 0) = (3, 2, 3). Both rows fit
    // a scale of 0.1 × size, 0.5 × size and 0.065 × length × size; for the first, 0.065 × 10 × 2 =
    // 1.3.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 10}, 2, {0, 0, 5}, {0.2f, 1, 1.3f}, {0, 0, 1}},
        {{1, 2, 3}, {4, 0, 0}, 1, {3, 2, 3}, {0.1f, 0.5f, 0.26f}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        ExtensionsGizmos::GizmosArrow(c.origin, c.direction, Engine::Color::red(), c.size);
        // The newest draw is the one made by the call just above.
        const Engine::Gizmos::MeshDraw& draw = Engine::Gizmos::MeshDraws().back();
        EXPECT_EQ(draw.mesh, nullptr);
        EXPECT_EQ(draw.color, Engine::Color::red());
        // Compared exactly, since halving and adding these small whole numbers loses nothing in
        // floats.
        EXPECT_EQ(draw.position, c.position);
        ExpectNear(draw.scale, c.scale);
        // Rotating the z axis must give the unit direction, so (4, 0, 0) is expected as (1, 0, 0).
        // Roll about that axis is not checked.
        ExpectNear(draw.rotation * Engine::Vector3(0, 0, 1), c.forward);
    }
    // The first row already points along z and needs no turn. front() is that row's draw only
    // while the list holds nothing older.
    EXPECT_EQ(Engine::Gizmos::MeshDraws().front().rotation, Engine::Quaternion::identity());
}

}  // namespace
}  // namespace Framework::Diagnostics
