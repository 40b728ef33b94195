/*
 * Checks how save objects record their changes in a storage, pass their binding on to the objects
 * they hold, and are loaded and saved through the storage of their class. The test storage counts
 * its loads and writes, and Records drains its queue, so a check sees only what happened since the
 * last drain. The tests bind an object by storage name, write properties or change observable
 * collections, and then compare the records and the root storage of the objects involved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Dictionary.h"
#include "core/util/ObservableDictionary.h"
#include "core/util/ObservableList.h"
#include "core/util/TypeRegistry.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "platform/base/DateTime.h"
#include "tests/framework/save/MemoryStorage.h"

using namespace SaveTests;
using Framework::Collections::ObservableDictionary;
using Framework::Collections::ObservableList;

namespace {

// A small save object that opens typed property access to the tests. Its label is a plain member,
// not a property, so it names the object in the expected records without ever raising a change
// itself.
class Item : public SaveObject {
public:
    explicit Item(std::string label = "") : label(std::move(label)) {}
    std::string label;
    int initialized = 0;

    template <class T>
    void Set(const std::string& key, const T& value) {
        SetProperty(key, value);
    }
    template <class T>
    T Get(const std::string& key) {
        // T has to be the type that was stored. A key that is absent gives the default of T.
        return GetProperty<T>(key);
    }

    static void Reflect(TypeBuilder<Item>& t) { t.Name("SaveTests", "Item").Base<SaveObject>().Constructor<>(); }

protected:
    // Counts the calls, so that a test can tell an object reached once from one reached twice or
    // not at all.
    void OnInitialized(bool) override { ++initialized; }
};

using ItemPtr = std::shared_ptr<Item>;

// Names a recorded value for comparison. Text is handled beside items because replacing a string
// property records the old and the new string themselves.
std::string Label(const Any& value) {
    if (!value.HasValue()) return "null";
    if (Item* item = value.TryGet<Item>()) return item->label;
    if (value.Is<std::string>()) return value.As<std::string>();
    return "?";
}

// Empties the queue while reading it, so a second call without changes in between gives an empty
// list.
std::vector<std::string> Records(MemoryStorage& storage) {
    std::vector<std::string> out;
    for (const SaveChangesInfo& c : storage.Drain()) {
        const char* op = c.Operation() == SaveOperationType::ItemAdded     ? "Added "
                         : c.Operation() == SaveOperationType::ItemDeleted ? "Deleted "
                         : c.Operation() == SaveOperationType::ItemUpdated ? "Updated "
                                                                           : "Other ";
        out.push_back(op + Label(c.Data()));
    }
    return out;
}

class SaveObjectModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSaveModule();
        // The test class is known by its run-time type wherever a storage records it, also when
        // this test runs on its own.
        static const bool registered = [] {
            Framework::AddType<Item>(Framework::TypeRegistry::Instance().AddModule("SaveObjectModelTests"));
            return true;
        }();
        (void)registered;
        // The reset comes before NewStorage because it takes out the storages the manager knows,
        // and the new one has to be found by name.
        SaveManager::Instance().Reset();
        storage = NewStorage();
    }
    void TearDown() override { SaveManager::Instance().Reset(); }
    MemoryStorage* storage = nullptr;
};

// The objects of one property-write case: S is bound to the storage with FromSave set; A and
// B each hold a nested object (A1, B1).
struct World {
    ItemPtr S = std::make_shared<Item>("S");
    ItemPtr A = std::make_shared<Item>("A");
    ItemPtr A1 = std::make_shared<Item>("A1");
    ItemPtr B = std::make_shared<Item>("B");
    ItemPtr B1 = std::make_shared<Item>("B1");
    // A change to this list reaches the object that holds it, whereas the plain vector below has
    // no way to tell its holder.
    std::shared_ptr<ObservableList<int>> numbers = std::make_shared<ObservableList<int>>();
    std::shared_ptr<std::vector<int>> plain = std::make_shared<std::vector<int>>();
};

}  // namespace

TEST_F(SaveObjectModelTest, PropertyWritesRecordTheirChangesAndMoveBindings) {
    struct Case {
        const char* name;
        std::function<void(World&)> before;  // run while bound, records dropped
        std::function<void(World&)> write;
        std::vector<std::string> records;
        std::vector<std::string> bound;    // root storage set, FromSave carried
        std::vector<std::string> unbound;  // no root storage
    };
    // Replacing one text or object by another gives five records: the old value deleted, S
    // updated, the new value added, S updated, and S updated for the write itself. A null
    // replacement lacks the added pair and leaves three; an equal value or a number leaves only
    // the last.
    const Case cases[] = {
        {"number", nullptr, [](World& w) { w.S->Set("n", 1); }, {"Updated S"}, {}, {}},
        {"equal text", [](World& w) { w.S->Set("t", std::string("a")); },
         [](World& w) { w.S->Set("t", std::string("a")); }, {"Updated S"}, {}, {}},
        {"different text", [](World& w) { w.S->Set("t", std::string("a")); },
         [](World& w) { w.S->Set("t", std::string("b")); },
         {"Deleted a", "Updated S", "Added b", "Updated S", "Updated S"}, {}, {}},
        {"nested object replaced", [](World& w) { w.S->Set("k", w.A); },
         [](World& w) { w.S->Set("k", w.B); },
         {"Deleted A", "Updated S", "Added B", "Updated S", "Updated S"}, {"B", "B1"}, {"A", "A1"}},
        {"nested object set to null", [](World& w) { w.S->Set("k", w.A); },
         [](World& w) { w.S->Set("k", ItemPtr()); }, {"Deleted A", "Updated S", "Updated S"}, {}, {"A", "A1"}},
        {"the same nested object again", [](World& w) { w.S->Set("k", w.A); },
         [](World& w) { w.S->Set("k", w.A); }, {"Updated S"}, {"A", "A1"}, {}},
        {"observable list of numbers", [](World& w) { w.S->Set("l", w.numbers); },
         [](World& w) { w.numbers->Add(3); }, {"Updated S"}, {}, {}},
        {"plain list", [](World& w) { w.S->Set("p", w.plain); }, [](World& w) { w.plain->push_back(3); }, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        // The inner objects are attached while A and B are still unbound, so a later binding of A
        // or B has to reach them by itself.
        w.A->Set("inner", w.A1);
        w.B->Set("inner", w.B1);
        // Set before anything is bound, so that the nested objects can take the flag over from S.
        w.S->SetFromSave(true);
        w.S->SetStorage(storage->Name());
        if (c.before) c.before(w);
        storage->Drain();
        c.write(w);
        EXPECT_EQ(Records(*storage), c.records);
        const std::map<std::string, ItemPtr> byName = {{"A", w.A}, {"A1", w.A1}, {"B", w.B}, {"B1", w.B1}};
        for (const std::string& n : c.bound) {
            EXPECT_EQ(byName.at(n)->RootStorage(), storage) << n;
            EXPECT_TRUE(byName.at(n)->FromSave()) << n;
        }
        for (const std::string& n : c.unbound) EXPECT_EQ(byName.at(n)->RootStorage(), nullptr) << n;
        // All cases share one storage, so S is taken out again before the next World is made.
        w.S->SetStorage(std::nullopt);
    }
}

TEST_F(SaveObjectModelTest, TypedReadsGiveDefaultsForAbsentKeysAndNeverConvert) {
    Item item;
    EXPECT_FALSE(item.Get<bool>("k"));
    EXPECT_EQ(item.Get<std::int32_t>("k"), 0);
    EXPECT_EQ(item.Get<std::int64_t>("k"), 0);
    EXPECT_EQ(item.Get<float>("k"), 0.0f);
    EXPECT_EQ(item.Get<double>("k"), 0.0);
    EXPECT_EQ(item.Get<Base::DateTime>("k").Ticks(), 0);
    EXPECT_FALSE(item.Get<std::optional<std::string>>("k").has_value());
    EXPECT_EQ(item.Get<ItemPtr>("k"), nullptr);
    // The reads above must not have created the key.
    EXPECT_FALSE(item.HasProperty("k"));
    // A stored zero counts as present, although reading it gives the same 0 as an absent key.
    item.Set("k", std::int32_t{0});
    EXPECT_TRUE(item.HasProperty("k"));

    item.Set("wide", std::int64_t{7});
    // The 7 would fit into 32 bits, but the stored type decides and not the value.
    EXPECT_THROW(item.Get<std::int32_t>("wide"), Base::InvalidCastException);
    EXPECT_EQ(item.Get<std::int64_t>("wide"), 7);
}

TEST_F(SaveObjectModelTest, BindingByStorageName) {
    auto item = std::make_shared<Item>("I");
    item->Set("n", 1);  // unbound: recorded nowhere
    EXPECT_TRUE(Records(*storage).empty());
    EXPECT_FALSE(item->Storage().has_value());

    item->SetStorage(storage->Name());
    EXPECT_TRUE(storage->Holds(*item));
    // Binding records only the object itself; the write made while it was unbound is not recorded
    // afterwards.
    EXPECT_EQ(Records(*storage), std::vector<std::string>{"Added I"});
    // Binding to the same storage again does nothing, so there is no second entry or record.
    item->SetStorage(storage->Name());
    EXPECT_TRUE(Records(*storage).empty());

    // An empty name unbinds, just as no name does.
    item->SetStorage(std::string());
    EXPECT_FALSE(storage->Holds(*item));
    EXPECT_EQ(Records(*storage), std::vector<std::string>{"Deleted I"});

    // Taken out of the list behind its back: unbinding records nothing.
    item->SetStorage(storage->Name());
    storage->Remove(Any(item), false);
    storage->Drain();
    item->SetStorage(std::nullopt);
    EXPECT_TRUE(Records(*storage).empty());

    // A name the manager does not know leaves the object unbound.
    item->SetStorage(std::string("no such storage"));
    EXPECT_FALSE(item->Storage().has_value());
    EXPECT_EQ(item->RootStorage(), nullptr);
}

TEST_F(SaveObjectModelTest, ObservableCollectionsOfSaveObjectsBindTheirItems) {
    auto holder = std::make_shared<Item>("H");
    auto list = std::make_shared<ObservableList<ItemPtr>>();
    auto map = std::make_shared<ObservableDictionary<std::string, ItemPtr>>();
    holder->Set("list", list);
    holder->Set("map", map);
    holder->SetStorage(storage->Name());
    auto x = std::make_shared<Item>("X");
    auto y = std::make_shared<Item>("Y");

    // The list was set before the holder was bound, yet an item added now gets the holder's
    // storage.
    list->Add(x);
    EXPECT_EQ(x->RootStorage(), storage);
    // Old and new item are the same object here, so unbinding the old one after binding the new
    // one would leave it without a storage.
    list->Set(0, x);  // replaced by itself: stays bound
    EXPECT_EQ(x->RootStorage(), storage);
    list->Set(0, y);
    EXPECT_EQ(x->RootStorage(), nullptr);
    EXPECT_EQ(y->RootStorage(), storage);
    list->Clear();  // clearing unbinds nothing
    EXPECT_EQ(y->RootStorage(), storage);

    storage->Drain();
    map->Set("a", x);
    EXPECT_EQ(x->RootStorage(), storage);
    // The item's own addition comes first, followed by two updates of its holder.
    EXPECT_EQ(Records(*storage), (std::vector<std::string>{"Added X", "Updated H", "Updated H"}));
    map->Set("a", x);
    EXPECT_EQ(x->RootStorage(), storage);
    // Unlike clearing the list, removing a key unbinds its object.
    map->Remove("a");
    EXPECT_EQ(x->RootStorage(), nullptr);
    holder->SetStorage(std::nullopt);
}

TEST_F(SaveObjectModelTest, InitializeReachesHeldListedAndMappedValuesButNotKeys) {
    Item root;
    auto held = std::make_shared<Item>();
    auto listed = std::make_shared<Item>();
    auto key = std::make_shared<Item>();
    auto value = std::make_shared<Item>();
    auto observed = std::make_shared<Item>();
    root.Set("held", held);
    // The null entry must be passed over without a failure, and a plain vector is walked although
    // it announces no changes.
    root.Set("list", std::vector<ItemPtr>{listed, nullptr});
    Dictionary<ItemPtr, ItemPtr> map;
    // The key is a save object as well, so that the last check can show that keys are left out.
    map.Add(key, value);
    root.Set("map", map);
    auto dict = std::make_shared<ObservableDictionary<std::string, ItemPtr>>();
    dict->Set("o", observed);
    root.Set("dict", dict);
    // The root was never bound; Initialize works without a storage.
    root.Initialize();
    EXPECT_EQ(root.initialized, 1);
    EXPECT_EQ(held->initialized, 1);
    EXPECT_EQ(listed->initialized, 1);
    EXPECT_EQ(value->initialized, 1);
    EXPECT_EQ(observed->initialized, 1);
    EXPECT_EQ(key->initialized, 0);
}

TEST_F(SaveObjectModelTest, LoadAndSaveHelpersUseTheStorageOfTheirClass) {
    // This storage is made for the class Item, unlike the fixture's own, and the helpers look for
    // both name and class.
    MemoryStorage* items = NewStorage(TypeOf<Item>());
    auto old = std::make_shared<Item>("old");
    // Put in first, so that the save below has something to replace.
    items->PushData(Any(old));
    auto item = std::make_shared<Item>("I");
    item->SetObjectId(std::string("i1"));

    // Saving makes the object the storage's only one and runs a pass.
    items->Drain();
    item->SaveLocally<Item>(false, items->Name());
    EXPECT_EQ(items->GetData().size(), 1u);
    EXPECT_TRUE(items->Holds(*item));
    EXPECT_EQ(Records(*items), std::vector<std::string>{});  // the pass took the records
    EXPECT_EQ(items->writes, 1);
    EXPECT_FALSE(items->IsDirty());
    // Saving places the object in the storage but does not bind it, so it still has no storage
    // name.
    EXPECT_FALSE(item->Storage().has_value());

    // Lookups by class and name: a storage of another class, or no storage, gives nothing.
    item->SaveLocally<Item>(false, storage->Name());
    item->SaveLocally<Item>(false, "no such storage");
    EXPECT_TRUE(storage->GetData().empty());
    EXPECT_FALSE(SaveData::LoadLocally<Item>(false, storage->Name()).has_value());
    EXPECT_EQ(SaveData::LoadSingleInstanceLocally<Item>(false, "no such storage"), nullptr);

    const auto loaded = SaveData::LoadLocally<Item>(true, items->Name());
    ASSERT_TRUE(loaded.has_value());
    // Asking with true reads the storage again. The call with false below leaves the count at 1.
    EXPECT_EQ(items->loads, 1);
    ASSERT_EQ(loaded->size(), 1u);
    EXPECT_EQ(loaded->front(), item);
    EXPECT_EQ(SaveData::LoadSingleInstanceLocally<Item>(false, items->Name()), item);
    EXPECT_EQ(items->loads, 1);
    // Searches the held objects by their object id, and an id that is not found gives null.
    EXPECT_EQ(SaveData::LoadObjectWithId<Item>("i1", items->Name()), item);
    EXPECT_EQ(SaveData::LoadObjectWithId<Item>("i2", items->Name()), nullptr);
    items->Clear();
    // An empty storage gives null, the same as an unknown one.
    EXPECT_EQ(SaveData::LoadSingleInstanceLocally<Item>(false, items->Name()), nullptr);
}
