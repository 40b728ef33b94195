/*
 * Checks the property bag under a save object: typed reads, the reports sent on changes,
 * initialization passed on to held objects, and an id that stays once set. The last test moves on
 * to the proxy factory, which picks a save object as the store of a data type and has values
 * written through to it. The fixture registers the save module before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/ProxyDataFactory.h"
#include "framework/data/TimeLength.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObjectProxy.h"

using namespace Framework;
using namespace Framework::Save;

namespace {

// Counts the calls to OnInitialized and keeps the flag it was given, so a test can see that it ran
// exactly once and with which value.
class DataProfile : public SaveObject {
public:
    float Speed() { return GetProperty<float>("Speed"); }
    std::optional<std::string> Name() { return GetProperty<std::optional<std::string>>("Name"); }
    void SetName(std::string v) { SetProperty("Name", v); }
    void SetSpeed(float v) { SetProperty("Speed", v); }
    void SetChild(std::shared_ptr<DataProfile> c) { SetProperty("Child", c); }
    void SetChildren(std::vector<std::shared_ptr<DataProfile>> c) { SetProperty("Children", c); }
    int initialized = 0;
    bool sawFromSave = false;

    // The reflected name is "Profile", not the name of the class.
    static void Reflect(TypeBuilder<DataProfile>& t) { t.Name("SaveTests", "Profile").Base<SaveObject>().Constructor<>(); }

protected:
    void OnInitialized(bool fromSave) override {
        ++initialized;
        sawFromSave = fromSave;
    }
};

class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterSaveModule(); }
};

}  // namespace

TEST_F(SaveDataTest, TypedReadsOfUnsetKeysAreZeroOrNull) {
    DataProfile p;
    EXPECT_EQ(p.Speed(), 0);
    EXPECT_FALSE(p.Name().has_value());
    EXPECT_FALSE(p.HasProperty("Speed"));
    p.SetSpeed(0);
    // A stored 0 and an unset key read the same through Speed(); only HasProperty tells them
    // apart.
    EXPECT_TRUE(p.HasProperty("Speed"));
    p.SetName("n");
    EXPECT_EQ(p.Name(), "n");
    EXPECT_FALSE(p.Storage().has_value());
}

TEST_F(SaveDataTest, ChangesOfTheBagAreReportedWithTheirItems) {
    DataProfile p;
    std::vector<std::string> seen;
    p.Changed().Add([&](SaveOperationType op, const Any& item) {
        // Turns a report into text such as "1:a", with "-" when the item is not a string, so the
        // whole sequence can be compared at once.
        seen.push_back(std::to_string(static_cast<int>(op)) + ":" + (item.Is<std::string>() ? item.As<std::string>() : "-"));
    });
    p.SetSpeed(1);        // numbers: only the update
    p.SetName("a");       // added, update
    p.SetName("a");       // the same text: only the update
    p.SetName("b");       // deleted a, added b, update
    // The operation numbers read as 1 for added, 2 for deleted and 4 for the update. The four
    // calls give 1, 2, 1 and 3 reports, seven in all. A replaced text is deleted before the new
    // one is added, and the update comes last for each call.
    EXPECT_EQ(seen, (std::vector<std::string>{"4:-", "1:a", "4:-", "4:-", "2:a", "1:b", "4:-"}));
}

TEST_F(SaveDataTest, InitializeReachesHeldAndListedSaveObjects) {
    DataProfile root;
    auto child = std::make_shared<DataProfile>();
    auto listed = std::make_shared<DataProfile>();
    root.SetChild(child);
    // The null entry checks that the walk over a list skips empty pointers.
    root.SetChildren({listed, nullptr});
    // Set before Initialize, which hands the flag on to OnInitialized.
    root.SetFromSave(true);
    root.Initialize();
    EXPECT_TRUE(root.IsInitialized());
    EXPECT_EQ(root.initialized, 1);
    EXPECT_TRUE(root.sawFromSave);
    EXPECT_EQ(child->initialized, 1);
    EXPECT_EQ(listed->initialized, 1);
}

TEST_F(SaveDataTest, ObjectIdIsSetOnce) {
    DataProfile p;
    p.SetObjectId(std::string("first"));
    // Later ids, an empty one included, are ignored without an error.
    p.SetObjectId(std::string("second"));
    p.SetObjectId(std::string(""));
    EXPECT_EQ(p.ObjectId(), "first");
}

TEST_F(SaveDataTest, TheProxyFactoryMakesASaveObjectProxyForTimeLength) {
    auto store = Data::ProxyDataFactory::Create(TypeOf<Data::TimeLength>());
    ASSERT_NE(store, nullptr);
    EXPECT_NE(dynamic_cast<SaveObjectProxy*>(store.get()), nullptr);
    EXPECT_EQ(Data::ProxyDataFactory::ProxyByType().at(TypeOf<Data::TimeLength>()), TypeOf<SaveObjectProxy>());
    // A TimeLength keeps its values in a save object when given one.
    Data::TimeLength length;
    // The store has to be in place before the length is set, since the value is then looked up in
    // the store itself.
    length.SetProxy(store);
    length.set_length(3);
    EXPECT_EQ(store->GetProperty("Length").As<float>(), 3);
    // A store class without the asked constructor.
    const TypeInfo* wrongParams[] = {TypeOf<int>()};
    try {
        // Asks for a constructor taking one int, which the store class does not offer. The factory
        // throws and names the store class, not the data type.
        Data::ProxyDataFactory::Create(TypeOf<Data::TimeLength>(), wrongParams);
        FAIL();
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Failed to find a ctor for proxy data Framework.Save.SaveObjectProxy");
    }
}
