// The untyped list and dictionary views, the obsolete mark on members, and the engine's types
// as the registry describes them.

#include "core/util/CollectionView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/EngineTypes.h"
#include "core/util/ObservableDictionary.h"
#include "core/util/ObservableList.h"
#include "core/util/ReflectionHelper.h"
#include "platform/engine/Runtime.h"

namespace CollectionViewTest {

using Framework::Any;
using Framework::Array;
using Framework::Dictionary;
using Framework::TypeOf;
using Framework::Reflection::DictionaryView;
using Framework::Reflection::ListView;

// Has one plain and one obsolete field, so that a search can be shown to leave out just the marked
// one.
struct Legacy {
    int kept = 1;
    int old = 2;
    // Obsolete applies to the member added just before it, so the order of these calls matters:
    // here it marks old and leaves kept alone.
    static void Reflect(Framework::TypeBuilder<Legacy>& t) {
        t.Name("CollectionViewTest", "Legacy").Field("kept", &Legacy::kept).Field("old", &Legacy::old).Obsolete("gone");
    }
};

TEST(CollectionViewList, RemovesByIndexFromListsAndRefusesArrays) {
    // For a refused case, after repeats the starting items: the failed removal must not have
    // changed anything.
    struct Case {
        const char* name;
        Any list;
        std::int32_t index;
        std::vector<int> after;
        bool refused;
    };
    // Declared ahead of the cases because one of them refers to this very list through Any::Ref;
    // it has to outlive them.
    Framework::Collections::ObservableList<int> observable;
    for (int v : {1, 2, 3}) observable.Add(v);
    const std::vector<Case> cases = {
        {"list", Any(std::vector<int>{1, 2, 3}), 1, {1, 3}, false},
        {"observable list", Any::Ref(&observable), 0, {2, 3}, false},
        {"array", Any(Array<int>{1, 2, 3}), 1, {1, 2, 3}, true},
        {"array, any index", Any(Array<int>{1, 2, 3}), -1, {1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        // Holds for arrays too. Implementing the view means that items can be counted and read,
        // not that they can be removed.
        ASSERT_TRUE(ListView::Implements(c.list.Type())) << c.name;
        if (c.refused) {
            // The array case with index -1 also expects NotSupportedException, so the refusal
            // comes before any check of the index.
            EXPECT_THROW(ListView::RemoveAt(c.list, c.index), Base::NotSupportedException) << c.name;
        } else {
            // The case is const, but that does not protect the list it holds: removing index 1
            // from 1, 2, 3 leaves 1, 3 in place.
            ListView::RemoveAt(c.list, c.index);
        }
        std::vector<int> items;
        for (std::size_t i = 0; i < ListView::Count(c.list); ++i) items.push_back(ListView::Item(c.list, i).As<int>());
        EXPECT_EQ(items, c.after) << c.name;
    }
    const Any list(std::vector<int>{1});
    // With one item the only valid index is 0, so 1 is the first index past the end.
    EXPECT_THROW(ListView::RemoveAt(list, 1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(ListView::RemoveAt(list, -1), Base::ArgumentOutOfRangeException);
    // A value that is no list at all is reported as a wrong argument, apart from the out-of-range
    // error above.
    EXPECT_THROW(ListView::Count(Any(7)), Base::ArgumentException);
}

TEST(CollectionViewDictionary, CountsAndRemovesByKey) {
    Framework::Collections::ObservableDictionary<std::string, int> observable;
    observable.Add("a", 1);
    observable.Add("b", 2);
    // Both maps start with the same two entries, so one set of expectations serves the plain
    // dictionary and the observable one held by reference.
    for (const Any& map : {Any(Dictionary<std::string, int>{{"a", 1}, {"b", 2}}), Any::Ref(&observable)}) {
        ASSERT_TRUE(DictionaryView::Implements(map.Type()));
        EXPECT_EQ(DictionaryView::Count(map), 2u);
        EXPECT_TRUE(DictionaryView::Remove(map, Any(std::string("a"))));
        // Removing a key that is already gone reports false and does not throw.
        EXPECT_FALSE(DictionaryView::Remove(map, Any(std::string("a"))));
        std::vector<std::string> keys;
        DictionaryView::ForEach(map, [&](const Any& key, const Any&) { keys.push_back(key.ToString()); });
        EXPECT_EQ(keys, std::vector<std::string>{"b"});
        EXPECT_EQ(DictionaryView::Count(map), 1u);
    }
    EXPECT_FALSE(DictionaryView::Implements(TypeOf<std::vector<int>>()));
}

TEST(CollectionViewDictionary, TheInPlaceWalkGivesTheEntriesAndReferencesTheTexts) {
    // Long texts, so that a copy would need room of its own.
    const Dictionary<std::string, std::string> texts{{"a key longer than a short text", "a value longer than a short one"},
                                                     {"b", "2"}};
    // Only the keys are texts here, which is enough for the map to have an in-place walk; the int
    // values still have to come out the same as in the copying walk.
    const Dictionary<std::string, int> numbers{{"first key longer than sixteen", 1}, {"second", 2}};
    Framework::Collections::ObservableDictionary<std::string, std::string> observable;
    observable.Add("an observable key longer than a short text", "and its value, longer too");
    for (const Any& map : {Any(texts), Any(numbers), Any::Ref(&observable)}) {
        const Framework::TypeOps& ops = map.Type()->Ops();
        // The in-place walk is optional, so it has to be tested before it is called; calling an
        // empty one would fail.
        ASSERT_TRUE(ops.forEachEntryInPlace);
        std::vector<std::string> copied;
        std::vector<std::string> inPlace;
        // The ordinary walk supplies the expected entries and their order for the in-place one.
        ops.forEachEntry(map, map.Data(), [&](const Any& key, const Any& value) {
            copied.push_back(key.ToString() + "=" + value.ToString());
        });
        std::vector<const void*> keyData;
        ops.forEachEntryInPlace(map, map.Data(), [&](const Any& key, const Any& value) {
            EXPECT_EQ(key.Type(), TypeOf<std::string>());
            // The address is kept beyond the callback, which is fine as long as the map is not
            // changed before the comparison below.
            keyData.push_back(key.Data());
            inPlace.push_back(key.ToString() + "=" + value.ToString());
        });
        // Equal texts alone would also pass if the walk made copies; the addresses compared
        // afterwards rule that out for the keys.
        EXPECT_EQ(inPlace, copied);
        // The keys are the map's own.
        std::vector<const void*> own;
        if (map.Type() == TypeOf<Framework::Collections::ObservableDictionary<std::string, std::string>>()) {
            // Any::Ref refers to this object, so its own entries can be walked directly.
            for (const auto& entry : observable) own.push_back(&entry.first);
        } else if (map.Type() == TypeOf<Dictionary<std::string, int>>()) {
            // Taken from the dictionary inside the Any and not from numbers, whose keys may lie at
            // other addresses.
            for (const auto& entry : *map.TryGet<Dictionary<std::string, int>>()) own.push_back(&entry.first);
        } else {
            for (const auto& entry : *map.TryGet<Dictionary<std::string, std::string>>()) own.push_back(&entry.first);
        }
        EXPECT_EQ(keyData, own);
    }
    // A map without texts boxes nothing to begin with: it has no in-place walk.
    EXPECT_FALSE((TypeOf<Dictionary<int, int>>()->Ops().forEachEntryInPlace));
}

TEST(CollectionViewMembers, ObsoleteMembersCarryTheMarkAndCanBeLeftOut) {
    const Framework::TypeInfo* type = TypeOf<Legacy>();
    const auto* old = type->GetField("old");
    ASSERT_NE(old, nullptr);
    const auto marks = old->GetCustomAttributes(TypeOf<Framework::ObsoleteAttribute>(), true);
    ASSERT_EQ(marks.size(), 1u);
    // The attribute is held in the Any as a pointer, so it has to be asked for as one.
    EXPECT_EQ(marks[0].As<Framework::ObsoleteAttribute*>()->Message, "gone");
    EXPECT_FALSE(type->GetField("kept")->IsDefined(TypeOf<Framework::ObsoleteAttribute>(), true));
    const std::vector<const Framework::TypeInfo*> excluded{TypeOf<Framework::ObsoleteAttribute>()};
    // Both fields are public instance fields and match the flags, so only the exclusion list can
    // keep old out of the result.
    const auto members = Framework::Reflection::ReflectionHelper::GetMembers(
        type, Framework::BindingFlags::Instance | Framework::BindingFlags::Public, Framework::MemberTypes::Field,
        &excluded);
    // Stops the test here if the count is wrong, since the next line reads the first element.
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->Name(), "kept");
}

TEST(CollectionViewEngineTypes, EngineTypesAreNamedInTheirModuleWithTheirMembers) {
    // The member is one sample per type, looked up by name to show that the type was registered
    // with its members and not just with its name.
    struct Case {
        const Framework::TypeInfo* type;
        const char* fullName;
        bool valueType;
        const char* member;
    };
    const Case cases[] = {
        {TypeOf<Engine::GameObject>(), "Engine.GameObject", false, "transform"},
        {TypeOf<Engine::Transform>(), "Engine.Transform", false, "childCount"},
        {TypeOf<Engine::Vector2>(), "Engine.Vector2", true, "y"},
        {TypeOf<Engine::Vector3>(), "Engine.Vector3", true, "z"},
        {TypeOf<Engine::Vector4>(), "Engine.Vector4", true, "w"},
        {TypeOf<Engine::Quaternion>(), "Engine.Quaternion", true, "w"},
        {TypeOf<Engine::Color>(), "Engine.Color", true, "a"},
        {TypeOf<Engine::Matrix4x4>(), "Engine.Matrix4x4", true, "m32"},
    };
    // Must be found before the loop: with null here, a type without a module would pass the
    // comparison below.
    const Framework::Module* engine = Framework::TypeRegistry::Instance().GetModule("Engine");
    ASSERT_NE(engine, nullptr);
    for (const Case& c : cases) {
        EXPECT_EQ(c.type->FullName(), c.fullName);
        EXPECT_EQ(c.type->GetModule(), engine) << c.fullName;
        EXPECT_EQ(c.type->IsValueType(), c.valueType) << c.fullName;
        EXPECT_NE(c.type->FindMember(c.member, Framework::TypeInfo::DefaultLookup), nullptr) << c.fullName;
    }
    // Whole numbers are written without a decimal point, so 1 and -3 stay short beside 2.5.
    EXPECT_EQ(Any(Engine::Vector3{1, 2.5f, -3}).ToString(), "(1, 2.5, -3)");
}

TEST(CollectionViewEngineTypes, SceneObjectsReachTheirTransformAndChildren) {
    // The runtime is shared by all tests in the process, so it is reset here and again at the end.
    Engine::Runtime::Reset();
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    Engine::GameObject* child = Engine::GameObject::Create("Kid");
    child->transform()->SetParent(root->transform());
    const Any held = Any::Ref(root);
    const Any transform = Framework::Reflection::ReflectionHelper::GetReflectionValue(held, "transform", false);
    ASSERT_EQ(transform.Type(), TypeOf<Engine::Transform>());
    // Compares addresses: reading the member gives the object's own transform and not a copy.
    EXPECT_EQ(transform.TryGet<Engine::Transform>(), root->transform());
    // A dotted path is followed step by step: first the transform of Root, then its childCount,
    // which is 1 because of Kid.
    EXPECT_EQ(Framework::Reflection::ReflectionHelper::GetReflectionValue(held, "transform.childCount", false).As<int>(), 1);
    const auto* getChild = TypeOf<Engine::Transform>()->GetMethod("GetChild");
    ASSERT_NE(getChild, nullptr);
    // The boxed transform serves as the receiver and the index is passed boxed in a list. The
    // result refers to Kid's own transform.
    EXPECT_EQ(getChild->Invoke(transform, {Any(0)}).TryGet<Engine::Transform>(), child->transform());
    Engine::Runtime::Reset();
}

}  // namespace CollectionViewTest
