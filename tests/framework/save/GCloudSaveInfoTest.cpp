/*
 * Checks how save metadata is read from reflected types. Small SaveObject classes describe
 * themselves through static Reflect functions, and the fixture registers them before a test looks
 * them up with TypeOf. The tests then ask GCloudSaveInfo whether a type can be saved and which
 * stored field belongs to which property, so the expected values mirror the arguments passed in
 * the Reflect functions and must change with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/TypeRegistry.h"
#include "framework/save/GCloudSaveInfo.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "platform/base/Exception.h"

namespace {

using namespace Framework;
using namespace Framework::Save;

class CloudPlayer : public SaveObject {
public:
    int Level() { return GetProperty<int>("Level"); }
    void SetLevel(int v) { SetProperty("Level", v); }
    std::string Nick() { return GetProperty<std::string>("Nick"); }
    void SetNick(std::string v) { SetProperty("Nick", std::move(v)); }
    int Plain() { return 0; }
    static void Reflect(TypeBuilder<CloudPlayer>& t) {
        t.Name("GCloudTests", "Player").Base<SaveObject>().Constructor<>();
        t.Property("Level", &CloudPlayer::Level, &CloudPlayer::SetLevel).Attribute(GCloudDBFieldNameAttribute::Make("level"));
        // The first name is the one the mapping reports; the two extra names are what set this
        // field apart from "level" and make isShared() true.
        t.Property("Nick", &CloudPlayer::Nick, &CloudPlayer::SetNick)
            .Attribute(GCloudDBFieldNameAttribute::Make("nick", "names", "value"));
        // Carries no field name attribute, so it must stay out of FieldInfos().
        t.Property("Plain", &CloudPlayer::Plain);
        t.TypeAttribute(GCloudDBAttribute::Make(std::string("players"), true, false, 2.5f));
    }
};
// Declares no attribute of its own, so a positive CanSave can come only from CloudPlayer.
class Veteran : public CloudPlayer {
public:
    static void Reflect(TypeBuilder<Veteran>& t) { t.Name("GCloudTests", "Veteran").Base<CloudPlayer>().Constructor<>(); }
};
class Part : public SaveObject {
public:
    static void Reflect(TypeBuilder<Part>& t) {
        t.Name("GCloudTests", "Part").Base<SaveObject>().Constructor<>();
        t.TypeAttribute(GCloudDBAttribute::Make(std::string("parts"), true, true, 0, true));
    }
};
class Loose : public SaveObject {
public:
    static void Reflect(TypeBuilder<Loose>& t) { t.Name("GCloudTests", "Loose").Base<SaveObject>().Constructor<>(); }
};

class GCloudSaveInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSaveModule();
        // SetUp runs before each test, but a function-local static is initialised once per
        // process, so the module and its types are added a single time.
        static const bool registered = [] {
            Module& m = TypeRegistry::Instance().AddModule("GCloudTests");
            AddType<CloudPlayer>(m);
            AddType<Veteran>(m);
            AddType<Part>(m);
            AddType<Loose>(m);
            return true;
        }();
        (void)registered;
    }
};

TEST_F(GCloudSaveInfoTest, OnlyAClassWithAnIndependentAttributeCanBeSaved) {
    EXPECT_TRUE(GCloudSaveInfo::CanSave(TypeOf<CloudPlayer>()));
    EXPECT_TRUE(GCloudSaveInfo::CanSave(TypeOf<Veteran>()));  // inherited
    EXPECT_FALSE(GCloudSaveInfo::CanSave(TypeOf<Part>()));    // dependent
    EXPECT_FALSE(GCloudSaveInfo::CanSave(TypeOf<Loose>()));   // none
    EXPECT_FALSE(GCloudSaveInfo::CanSave(nullptr));
}

TEST_F(GCloudSaveInfoTest, TheMappingListsTheMarkedPropertiesAndIsKept) {
    auto info = GCloudSaveInfo::GetSaveInfosForObject(TypeOf<CloudPlayer>());
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->DBInfo());
    EXPECT_EQ(info->DBInfo()->ResourceName, std::optional<std::string>("players"));
    EXPECT_FLOAT_EQ(info->DBInfo()->SendDelay, 2.5f);
    EXPECT_FALSE(info->DBInfo()->Deletable);
    std::vector<std::string> fields;
    for (const auto& [attribute, property] : info->FieldInfos()) fields.push_back(attribute->Name() + "=" + property);
    // Vector equality checks order as well as content, and the indexes 0 and 1 below rely on that
    // order.
    EXPECT_EQ(fields, (std::vector<std::string>{"level=Level", "nick=Nick"}));
    EXPECT_FALSE(info->FieldInfos()[0].first->isShared());
    EXPECT_TRUE(info->FieldInfos()[1].first->isShared());
    // Compares the returned pointers, so a rebuilt mapping with equal contents would fail.
    EXPECT_EQ(GCloudSaveInfo::GetSaveInfosForObject(TypeOf<CloudPlayer>()), info);

    auto loose = GCloudSaveInfo::GetSaveInfosForObject(TypeOf<Loose>());
    // A type without attributes still yields a mapping object; only its DBInfo() is empty.
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->DBInfo());
    EXPECT_TRUE(loose->FieldInfos().empty());
}

TEST_F(GCloudSaveInfoTest, AFieldNameMustNotBeEmpty) {
    EXPECT_THROW(GCloudDBFieldNameAttribute(""), Base::ArgumentNullException);
    GCloudDBFieldNameAttribute field("x");
    EXPECT_THROW(field.SetName(""), Base::ArgumentNullException);
    // A rejected SetName must leave the earlier name in place.
    EXPECT_EQ(field.Name(), "x");
}

}  // namespace
