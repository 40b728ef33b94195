// The editor annotations of the game's and the framework's components and data assets, read
// back through the type registry, and the inspector's text form showing one class of each
// kind: read-only fields, buttons, conditional hides, range sliders and flags.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/app/sound/AudioClipList.h"
#include "framework/diagnostics/debug/GlobalInspectorGUIImpl.h"
#include "framework/diagnostics/debug/InspectorAnnotations.h"
#include "framework/diagnostics/debug/attributes/FrameworkAnnotations.h"
#include "framework/util/GameObjectClonePoolManager.h"
#include "framework/util/PoolingGameObjectPool.h"
#include "game/common/HitEffectModel.h"
#include "game/common/Options.h"
#include "game/flow/GameManager.h"
#include "game/flow/LockstepManager.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/Door.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/Room.h"
#include "game/physics_world/Weapon.h"
#include "game/physics_world/WeaponData.h"
#include "game/progression/TrophiesData.h"
#include "game/progression/TrophyRoadData.h"
#include "game/views/ActorView.h"
#include "game/views/DoorView.h"
#include "game/views/LookAtCamera.h"
#include "game/views/WeaponView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using Framework::Diagnostics::InspectorAnnotations;
using Inspector = Framework::Diagnostics::GlobalInspectorGUIImpl;
namespace PW = Game::PhysicsWorld;

// One row of the table below: the field is looked up by its registered name, and the text must
// match the inspector's wording exactly.
struct Annotated {
    const TypeInfo* type;
    const char* field;
    const char* annotation;  // as the inspector's text form gives it
};

// Reads a field's annotations from the type registry. An unknown name gives a single marker entry
// instead of an empty list, because an empty list is a valid answer: it is what the plain
// condition fields are expected to give. A renamed or unregistered field therefore fails visibly
// in both checks.
std::vector<std::string> AnnotationsOf(const TypeInfo* type, const char* field) {
    // Only public instance fields are searched, so a field registered any other way counts as
    // missing.
    const Framework::FieldInfo* info =
        type->GetField(field, Framework::BindingFlags::Instance | Framework::BindingFlags::Public);
    if (info == nullptr) return {"<no field>"};
    return InspectorAnnotations(*info);
}

TEST(EditorAnnotations, EveryAnnotatedFieldCarriesItsAnnotationThroughTheRegistry) {
    // Both tests make this call themselves, so either can run alone. Run together, they make it
    // twice in one process, and the second call must not add a second copy: the other test still
    // expects a single annotation on the pool's capacity.
    Framework::Diagnostics::AnnotateFrameworkTypes();
    // Each row is compared with a list of exactly one entry, so an extra annotation fails just as
    // a missing one does. For buttons the row names the field, which may differ from the method it
    // calls: reloadWeaponData runs UpdateData. "Hidden unless" and "hidden while" are opposite
    // senses of a condition: with usePercentage on, percentage is shown and amount hidden; with it
    // off, the reverse.
    const Annotated table[] = {
        // Read-only runtime state.
        {TypeOf<Game::GameManager>(), "gameState", "read-only"},
        {TypeOf<Game::GameManager>(), "gameplayState", "read-only"},
        {TypeOf<Game::LockstepManager>(), "gameVersion", "read-only"},
        {TypeOf<Game::LockstepManager>(), "m_clientState", "read-only"},
        {TypeOf<Game::LockstepManager>(), "m_isMaster", "read-only"},
        {TypeOf<Game::LockstepManager>(), "m_inRoom", "read-only"},
        {TypeOf<Game::LockstepManager>(), "m_insideLobby", "read-only"},
        {TypeOf<Game::ActorView>(), "characterGO", "read-only"},
        {TypeOf<Game::ActorView>(), "lifebar", "read-only"},
        {TypeOf<Game::ActorView>(), "characterMesh", "read-only"},
        {TypeOf<Game::ActorView>(), "animator", "read-only"},
        {TypeOf<Game::ActorView>(), "motion", "read-only"},
        {TypeOf<PW::Actor>(), "characterGO", "read-only"},
        {TypeOf<PW::Actor>(), "weapon", "read-only"},
        {TypeOf<PW::Actor>(), "inventory", "read-only"},
        {TypeOf<PW::Actor>(), "defaultWeapons", "read-only"},
        {TypeOf<PW::Actor>(), "lifebar", "read-only"},
        {TypeOf<PW::Actor>(), "target", "read-only"},
        {TypeOf<PW::Actor>(), "hpField", "read-only"},
        {TypeOf<PW::Actor>(), "motion", "read-only"},
        {TypeOf<PW::Actor>(), "LOSDistance", "read-only"},
        {TypeOf<PW::Actor>(), "kills", "read-only"},
        {TypeOf<PW::Actor>(), "money", "read-only"},
        {TypeOf<PW::Actor>(), "tokens", "read-only"},
        {TypeOf<PW::Weapon>(), "actor", "read-only"},
        {TypeOf<PW::Weapon>(), "currentAmmo", "read-only"},
        {TypeOf<Framework::Pooling::GameObjectPool>(), "capacity", "read-only"},
        {TypeOf<Framework::Pooling::GameObjectPoolable>(), "guid", "read-only"},
        // Buttons.
        {TypeOf<PW::Door>(), "open", "button OpenDoor"},
        {TypeOf<PW::Door>(), "close", "button CloseDoor"},
        {TypeOf<Game::DoorView>(), "open", "button OpenDoor"},
        {TypeOf<Game::DoorView>(), "close", "button CloseDoor"},
        {TypeOf<Game::DoorView>(), "hitDoor", "button HitDoor"},
        {TypeOf<Game::Options>(), "simulateIGDisconnection", "button SimulateIGDisconnection"},
        {TypeOf<Game::Options>(), "clearSave", "button ClearSave"},
        {TypeOf<Game::Options>(), "setTrophies", "button SetTrophies"},
        {TypeOf<Game::Options>(), "displayHiddenObjects", "button DisplayHidden"},
        {TypeOf<Game::WeaponView>(), "configure", "button Configure"},
        {TypeOf<PW::Weapon>(), "configure", "button Configure"},
        {TypeOf<PW::Weapon>(), "reloadWeaponData", "button UpdateData"},
        {TypeOf<PW::WeaponData>(), "updateAllAssociatedWeapons", "button UpdateAll"},
        {TypeOf<Game::LookAtCamera>(), "updateNow", "button Update"},
        {TypeOf<Game::TrophiesData>(), "testAglo", "button TestAlgo"},
        {TypeOf<Game::TrophyRoadData>(), "fillSectionID", "button FillSectionID"},
        {TypeOf<Framework::GameObjectClonePoolManager>(), "clearAll", "button ClearAllPools"},
        {TypeOf<Framework::GameObjectClonePoolManager>(), "clearSpecificPool", "button ClearSpecificPool"},
        // Conditional hides.
        {TypeOf<Game::HitEffectModel>(), "damageEffect", "hidden unless damages"},
        {TypeOf<Game::HitEffectModel>(), "pushEffect", "hidden unless push"},
        {TypeOf<Game::HitEffectModel>(), "healEffect", "hidden unless heal"},
        {TypeOf<Game::Options>(), "versionOverride", "hidden unless overrideVersion"},
        {TypeOf<Game::HitEffectModel::HealEffect>(), "percentage", "hidden unless usePercentage"},
        {TypeOf<Game::HitEffectModel::HealEffect>(), "amount", "hidden while usePercentage"},
        {TypeOf<PW::WeaponData>(), "fireRateInterval", "hidden unless useVariableFireRate"},
        {TypeOf<PW::WeaponData>(), "variableFireRateIncrementPerShot", "hidden unless useVariableFireRate"},
        {TypeOf<PW::WeaponData>(), "startAmmo", "hidden while unlimitedAmmo"},
        // Range sliders.
        {TypeOf<Framework::AudioClipList>(), "range", "range 0 to 500, slider"},
        {TypeOf<Framework::AudioClipList>(), "pitchRange", "range 0 to 3, slider"},
        {TypeOf<PW::Room>(), "rareObjectsRatio", "range 0 to 1, slider"},
        {TypeOf<PW::LevelManager>(), "baseObjectMoney", "range 1 to 50, slider"},
        {TypeOf<PW::LevelManager>(), "rareObjectMoney", "range 10 to 100, slider"},
        // Flags.
        {TypeOf<Engine::AI::NavMeshSourceTag>(), "sourcesToFlag", "flags"},
    };
    // The quality manager's two read-only fields are in the diagnostics' own test, the level
    // tools' buttons in theirs.
    for (const Annotated& row : table)
        EXPECT_EQ(AnnotationsOf(row.type, row.field), std::vector<std::string>{row.annotation})
            << row.type->FullName() << "." << row.field;
    // The sources of the conditions are plain fields of the same types.
    for (const auto& [type, source] : {std::pair{TypeOf<Game::HitEffectModel>(), "damages"},
                                       std::pair{TypeOf<Game::HitEffectModel::HealEffect>(), "usePercentage"},
                                       std::pair{TypeOf<Game::Options>(), "overrideVersion"},
                                       std::pair{TypeOf<PW::WeaponData>(), "unlimitedAmmo"}})
        EXPECT_EQ(AnnotationsOf(type, source), std::vector<std::string>{}) << source;
}

// The line of the text form for that member.
std::string InspectedLine(const std::string& text, const std::string& member) {
    // The newline in front and the separator behind make the whole name match, so looking for
    // range does not stop at pitchRange. A member on the very first line of the text would not be
    // found, as no newline precedes it.
    const std::size_t at = text.find("\n" + member + " : ");
    // The whole text comes back with the marker, so a failed comparison prints what the inspector
    // did show.
    if (at == std::string::npos) return "<no line for " + member + ">\n" + text;
    // The position found is that of the newline, hence the added one. In "X\ncapacity : 12\n" the
    // newlines are at 1 and 15, so the copy starts at 2 and takes 15 - 1 - 1 = 13 characters,
    // "capacity : 12". On a last line without a newline the length becomes huge and substr stops
    // at the end of the text.
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(EditorAnnotations, TheInspectorsTextFormShowsOneClassOfEachKind) {
    Framework::Diagnostics::AnnotateFrameworkTypes();
    // Objects left by an earlier test are dropped before the wall is made.
    Engine::Runtime::Reset();
    // One inspected object with the member to look up and the complete line expected for it.
    struct Shown {
        const char* kind;
        Any object;
        const char* member;
        const char* line;
    };
    // The 12 given here is the capacity that the expected line shows.
    auto pool = std::make_shared<Framework::Pooling::GameObjectPool>("FX", 12);
    auto model = std::make_shared<Game::HitEffectModel>();
    // Only this switch is turned on, so the damages line below has a value of True to show, while
    // nothing here turns on heal, the condition of healEffect.
    model->damages = true;
    // Nothing is set on the list, so the expected pitch range of 0.9 to 1.1 is its default. The
    // same goes for the tag's All below.
    auto clips = std::make_shared<Framework::AudioClipList>();
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    auto* tag = wall->AddComponent<Engine::AI::NavMeshSourceTag>();
    // A line holds the name, the type, the value and then the annotation in brackets. Changing a
    // default value or a type name therefore breaks these rows, not just changing an annotation.
    // An empty string prints nothing for its value, which leaves two spaces before the bracket of
    // versionOverride. A button is an ordinary Boolean field underneath, so clearSave also has a
    // type and a value.
    const Shown shown[] = {
        {"read-only", Any(pool), "capacity", "capacity : System.Int32 = 12 [read-only]"},
        {"button", Any(Game::Options::Instance()), "clearSave", "clearSave : System.Boolean = False [button ClearSave]"},
        {"conditional hide", Any(Game::Options::Instance()), "versionOverride",
         "versionOverride : System.String =  [hidden unless overrideVersion]"},
        {"range slider", Any(clips), "pitchRange", "pitchRange : Engine.Vector2 = (0.9, 1.1) [range 0 to 3, slider]"},
        {"flags", Any(tag), "sourcesToFlag", "sourcesToFlag : Engine.AI.NavMeshSourceTag+SourceKinds = All [flags]"},
    };
    for (const Shown& s : shown) {
        // The inspector is driven through static calls, and its text describes the object
        // inspected last. Each object must therefore be inspected right before its line is read.
        Inspector::InspectObject(s.object);
        EXPECT_EQ(InspectedLine(Inspector::StateText(), s.member), s.line) << s.kind;
    }
    // A hidden part shows its condition whatever the switch: the editor, not the inspector,
    // hides it.
    Inspector::InspectObject(Any(model));
    // The field that controls a condition carries no annotation of its own, so its line ends after
    // the value.
    EXPECT_EQ(InspectedLine(Inspector::StateText(), "damages"), "damages : System.Boolean = True");
    const std::string heal = InspectedLine(Inspector::StateText(), "healEffect");
    // Only the annotation is looked for, since the value printed for the nested effect is not what
    // this test fixes. The full line is printed on failure.
    EXPECT_NE(heal.find("[hidden unless heal]"), std::string::npos) << heal;
    // The inspector's state is shared as well, so it is cleared along with the runtime and the
    // next test starts with nothing inspected.
    Inspector::ResetInspector();
    Engine::Runtime::Reset();
}

}  // namespace
