#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/ABTestingData.h"
#include "framework/data/AchievementData.h"
#include "framework/data/ByteData.h"
#include "framework/data/Color3Data.h"
#include "framework/data/Color4BData.h"
#include "framework/data/Color4Data.h"
#include "framework/data/DataModule.h"
#include "framework/data/DecayData.h"
#include "framework/data/FloatData.h"
#include "framework/data/FloatInterval.h"
#include "framework/data/InAppBundleData.h"
#include "framework/data/IntData.h"
#include "framework/data/IntInterval.h"
#include "framework/data/PackageGroup.h"
#include "framework/data/QuaternionData.h"
#include "framework/data/SampleData.h"
#include "framework/data/ScriptData.h"
#include "framework/data/SoundData.h"
#include "framework/data/SpineSwitchablePresetData.h"
#include "framework/data/StringData.h"
#include "framework/data/TimeLength.h"
#include "framework/data/Vector2Data.h"
#include "framework/data/Vector3Data.h"
#include "framework/data/game/Color4BData.h"
#include "framework/data/proto/ProtoSettings.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "tests/framework/data/NestedMessages.h"

using namespace Framework;
using namespace Framework::Data;
using Bytes = std::vector<std::uint8_t>;

namespace {

class ProtobufSerializerTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterDataModule(); }

    Bytes WriteOk(const Any& value) {
        std::string error;
        auto bytes = model.Write(value, &error);
        EXPECT_TRUE(bytes.has_value()) << error;
        return bytes.value_or(Bytes{});
    }
    std::string ReadError(const TypeInfo* type, const Bytes& bytes) {
        std::string error;
        EXPECT_FALSE(model.Read(type, bytes, &error).has_value());
        return error;
    }

    ProtobufSerializer model;
};

template <class T>
Any Shared(std::function<void(T&)> fill) {
    auto r = ProtobufSerializer::Make<T>();
    fill(*r);
    return Any(r);
}

}  // namespace

// Every record written, read and written again gives the same bytes: zero numbers, null
// against empty strings and byte arrays, absent against empty lists.
TEST_F(ProtobufSerializerTest, EveryRecordRoundTripsToTheSameBytes) {
    struct Case {
        const char* name;
        Any value;
    };
    const Case cases[] = {
        {"SoundData nulls", Shared<SoundData>([](SoundData&) {})},
        {"SoundData empties", Shared<SoundData>([](SoundData& s) {
             s.ID = "";
             s.WwiseName = "";
             s.SwitchGroup = "g";
             s.Switch = "";
             s.SoundPath = "p/q";
         })},
        {"SampleData with date", Shared<SampleData>([](SampleData& s) {
             s.ID = "s";
             s.Name = "";
             s.ExpirationDate = std::make_shared<TimeData>();
             s.ExpirationDate->Config = TimeData::TimeType::DATE;
             s.ExpirationDate->Year = 2030;
         })},
        {"SampleData nulls", Shared<SampleData>([](SampleData& s) { s.ID = "x"; })},
        {"ScriptData", Shared<ScriptData>([](ScriptData& s) { s.Script = "return 1;"; })},
        {"AchievementData", Shared<AchievementData>([](AchievementData& a) {
             a.ID = "a";
             a.AndroidD = "";
             a.ConditionScript = "true";
         })},
        {"ABTestingData absent list", Shared<ABTestingData>([](ABTestingData& a) { a.randomGroupLayer = -3; })},
        {"ABTestingData empty list", Shared<ABTestingData>([](ABTestingData& a) { a.values.emplace(); })},
        {"ABTestingData values", Shared<ABTestingData>([](ABTestingData& a) {
             a.values.emplace();
             auto v = std::make_shared<ABTestingValue>();
             v->randomGroup = {0, 50};
             v->numericValue = 1.5f;
             v->stringValue = "";
             v->isControlGroup = true;
             a.values->push_back(v);
             a.values->push_back(std::make_shared<ABTestingValue>());
         })},
        {"PackageGroup", Shared<PackageGroup>([](PackageGroup& g) {
             g.Name = "g";
             g.Packages.emplace();
             auto p = std::make_shared<PackageData>();
             p->ID = "p1";
             p->VersionMax = 9;
             g.Packages->push_back(p);
         })},
        {"PackageGroup empty list", Shared<PackageGroup>([](PackageGroup& g) { g.Packages.emplace(); })},
        {"TimeData zeros", Shared<TimeData>([](TimeData&) {})},
        {"ByteData null buffer", Shared<ByteData>([](ByteData& b) { b.Id = "b"; })},
        {"ByteData empty buffer", Shared<ByteData>([](ByteData& b) { b.Buffer.emplace(); })},
        {"ByteData bytes", Shared<ByteData>([](ByteData& b) { b.Buffer = std::vector<std::uint8_t>{0, 1, 255}; })},
        {"InAppBundleData", Shared<InAppBundleData>([](InAppBundleData& b) {
             b.iOSBundleID = "ios";
             b.IsSubscription = true;
         })},
        {"SpineSwitchablePresetData", Shared<SpineSwitchablePresetData>([](SpineSwitchablePresetData& p) {
             p.switchableList.emplace();
             auto s = std::make_shared<SpineSwitchableData>();
             s->plamod = "";
             s->rescaleBy = 0.25f;
             p.switchableList->push_back(s);
         })},
        {"StringData", Shared<StringData>([](StringData& s) { s.Content = ""; })},
        {"IntData", Shared<IntData>([](IntData& i) { i.value = -1; })},
        {"FloatData", Shared<FloatData>([](FloatData&) {})},
        {"Vector2Data", Shared<Vector2Data>([](Vector2Data& v) { v.Y = -2; })},
        {"QuaternionData", Shared<QuaternionData>([](QuaternionData& q) { q.W = 1; })},
        {"Vector3Data", Shared<Vector3Data>([](Vector3Data& v) { v.Z = 3; })},
        {"Color3Data", Shared<Color3Data>([](Color3Data& c) { c.G = 128; })},
        {"Color4Data", Shared<Color4Data>([](Color4Data&) {})},
        {"Color4BData", Shared<Color4BData>([](Color4BData& c) { c.a = 255; })},
        {"TimeLength", Shared<TimeLength>([](TimeLength& t) {
             t.set_unit(TimeUnit::WEEKS);
             t.set_length(2);
         })},
        {"IntInterval", Any(IntInterval(3, 7))},
        {"FloatInterval", Any(FloatInterval(0.5f, 1))},
        {"DecayData", Any(DecayData{1, 2, 3, 4, 5, 6, {}})},
        {"game Color4BData", Any(Game::Color4BData{1, 2, 3, 4})},
        {"TimeUnit", Any(TimeUnit::MONTH)},
    };
    for (const Case& c : cases) {
        const Bytes first = WriteOk(c.value);
        std::string error;
        auto read = model.Read(c.value.Type(), first, &error);
        ASSERT_TRUE(read.has_value()) << c.name << ": " << error;
        EXPECT_EQ(read->Type(), c.value.Type()) << c.name;
        EXPECT_EQ(WriteOk(*read), first) << c.name;
    }
}

TEST_F(ProtobufSerializerTest, NullAndEmptyStringsAndListsStayApart) {
    auto empty = std::make_shared<SoundData>();
    empty->WwiseName = "";
    auto null = std::make_shared<SoundData>();
    EXPECT_NE(WriteOk(Any(empty)), WriteOk(Any(null)));
    auto back = model.Read(TypeOf<SoundData>(), WriteOk(Any(empty)));
    ASSERT_TRUE(back);
    auto sound = back->AsShared<SoundData>();
    ASSERT_TRUE(sound->WwiseName.has_value());
    EXPECT_EQ(*sound->WwiseName, "");
    EXPECT_FALSE(sound->SoundPath.has_value());

    auto bytes = std::make_shared<ByteData>();
    bytes->Buffer.emplace();
    auto readBytes = model.Read(TypeOf<ByteData>(), WriteOk(Any(bytes)));
    ASSERT_TRUE(readBytes);
    ASSERT_TRUE(readBytes->AsShared<ByteData>()->Buffer.has_value());
    EXPECT_TRUE(readBytes->AsShared<ByteData>()->Buffer->empty());
}

// Messages as the field tables give them.
TEST_F(ProtobufSerializerTest, HandAssembledMessagesDecodeAsTheTablesSay) {
    // The sound data file of one record: ID "s1", WwiseName "a".
    const Bytes soundFile = {0x0A, 0x0A, 0xA2, 0x38, 0x03, 0x0A, 0x01, 0x61, 0x0A, 0x02, 0x73, 0x31};
    auto sounds = model.ReadList<SoundData>(soundFile);
    ASSERT_TRUE(sounds);
    ASSERT_EQ(sounds->size(), 1u);
    EXPECT_EQ((*sounds)[0]->ID, "s1");
    EXPECT_EQ((*sounds)[0]->WwiseName, "a");
    EXPECT_FALSE((*sounds)[0]->SoundPath);
    EXPECT_EQ(WriteOk(Any(*sounds)), soundFile);

    // A TimeData of zeros is every field, always written.
    EXPECT_EQ(WriteOk(Any(std::make_shared<TimeData>())),
              (Bytes{0x08, 0, 0x10, 0, 0x18, 0, 0x20, 0, 0x28, 0, 0x30, 0, 0x38, 0, 0x40, 0}));
    // An IntData of -1: ten bytes of sign extension.
    auto minusOne = std::make_shared<IntData>();
    minusOne->value = -1;
    EXPECT_EQ(WriteOk(Any(minusOne)), (Bytes{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    // An ABTestingValue without text: fields 1, 2 and 4; field 1 is 0A 04 08 00 10 00.
    EXPECT_EQ(WriteOk(Any(std::make_shared<ABTestingValue>())),
              (Bytes{0x0A, 0x04, 0x08, 0x00, 0x10, 0x00, 0x15, 0, 0, 0, 0, 0x20, 0x00}));
    // A SampleData with nothing set: sub-type field 100 of length 0, then the ID.
    auto sample = std::make_shared<SampleData>();
    sample->ID = "x";
    EXPECT_EQ(WriteOk(Any(sample)), (Bytes{0xA2, 0x06, 0x00, 0x0A, 0x01, 0x78}));
    // A PackageGroup element is a whole GameData message opening with field 700 (E2 2B).
    auto group = std::make_shared<PackageGroup>();
    group->Packages.emplace();
    group->Packages->push_back(std::make_shared<PackageData>());
    const Bytes groupBytes = WriteOk(Any(group));
    // 82 32 <len> 12 <len> E2 2B ...
    ASSERT_GE(groupBytes.size(), 7u);
    EXPECT_EQ(groupBytes[3], 0x12);
    EXPECT_EQ(groupBytes[5], 0xE2);
    EXPECT_EQ(groupBytes[6], 0x2B);
    // ByteData with field 2 twice: the concatenation.
    const Bytes twice = {0x12, 0x01, 0x61, 0x12, 0x02, 0x62, 0x63};
    auto byteData = model.Read(TypeOf<ByteData>(), twice);
    ASSERT_TRUE(byteData);
    EXPECT_EQ(*byteData->AsShared<ByteData>()->Buffer, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    // ABTestingValue.randomGroup carrying only max keeps min (from zero here).
    const Bytes onlyMax = {0x0A, 0x02, 0x10, 0x05};
    auto value = model.Read(TypeOf<ABTestingValue>(), onlyMax);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->AsShared<ABTestingValue>()->randomGroup, IntInterval(0, 5));
}

TEST_F(ProtobufSerializerTest, FilesSkipOtherTopLevelFieldsAndUnlistedFields) {
    // Field 2 (varint), field 3 (fixed32) around one record; field 77 (fixed32) and field 9
    // (fixed64) inside the SoundData message.
    const Bytes file = {0x10, 0x05, 0x1D, 1, 2, 3, 4,
                        0x0A, 0x18, 0xA2, 0x38, 0x12, 0xED, 0x04, 1, 2, 3, 4, 0x49, 0, 0, 0, 0, 0, 0, 0, 0,
                        0x0A, 0x01, 0x61, 0x0A, 0x01, 0x74,
                        0x10, 0x06};
    std::string error;
    auto sounds = model.ReadList<SoundData>(file, &error);
    ASSERT_TRUE(sounds) << error;
    ASSERT_EQ(sounds->size(), 1u);
    EXPECT_EQ((*sounds)[0]->WwiseName, "a");
    EXPECT_EQ((*sounds)[0]->ID, "t");
    auto empty = model.ReadList<SoundData>(Bytes{});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    auto onlyOthers = model.ReadList<SoundData>(Bytes{0x10, 0x01});
    ASSERT_TRUE(onlyOthers);
    EXPECT_TRUE(onlyOthers->empty());
}

TEST_F(ProtobufSerializerTest, BadFilesFailWhole) {
    const TypeInfo* sounds = TypeOf<std::vector<std::shared_ptr<SoundData>>>();
    // A sound file holding a SampleData record.
    EXPECT_NE(ReadError(sounds, Bytes{0x0A, 0x03, 0xA2, 0x06, 0x00}), "");
    // The ID before the sub-type field, and no sub-type field at all.
    EXPECT_EQ(ReadError(sounds, Bytes{0x0A, 0x06, 0x0A, 0x01, 0x61, 0xA2, 0x38, 0x00}),
              "No parameterless constructor found for GameData");
    EXPECT_EQ(ReadError(sounds, Bytes{0x0A, 0x00}), "No parameterless constructor found for GameData");
    // Sub-type fields of two different record types in one message.
    EXPECT_NE(ReadError(sounds, Bytes{0x0A, 0x06, 0xA2, 0x38, 0x00, 0xA2, 0x06, 0x00}).find("two record types"),
              std::string::npos);
    // Truncated at every length.
    const Bytes good = {0x0A, 0x0A, 0xA2, 0x38, 0x03, 0x0A, 0x01, 0x61, 0x0A, 0x02, 0x73, 0x31};
    for (std::size_t n = 1; n < good.size(); ++n) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_NE(ReadError(sounds, cut), "") << n;
    }
    // An enumeration value that is not a member, both ways.
    EXPECT_EQ(ReadError(TypeOf<TimeData>(), Bytes{0x08, 0x02}),
              "No Framework.Data.TimeData+TimeType enum is mapped to the wire-value 2");
    auto time = std::make_shared<TimeData>();
    time->Config = static_cast<TimeData::TimeType>(2);
    std::string error;
    EXPECT_FALSE(model.Write(Any(time), &error));
    EXPECT_EQ(error.rfind("No wire-value is mapped to the enum ", 0), 0u) << error;
    auto length = std::make_shared<TimeLength>();
    length->set_unit(static_cast<TimeUnit>(6));
    EXPECT_FALSE(model.Write(Any(length)));
    EXPECT_NE(ReadError(TypeOf<TimeLength>(), Bytes{0x08, 0x06}), "");
    // A PackageGroup element that is not a PackageData.
    EXPECT_NE(ReadError(TypeOf<PackageGroup>(), Bytes{0x82, 0x32, 0x05, 0x12, 0x03, 0xA2, 0x38, 0x00}), "");
    // A further-derived record is refused by the exact-type test.
    struct LoudSound : SoundData {};
    EXPECT_FALSE(model.Write(Any(std::vector<std::shared_ptr<SoundData>>{std::make_shared<LoudSound>()})));
}

// Every sub-message and every group is one level of nesting. A file at the bound of the
// setting reads as any other; one level more is refused with the bound named, however deep
// the file goes.
TEST_F(ProtobufSerializerTest, NestingDeeperThanTheBoundIsRefused) {
    using DataTests::Nest;
    const Bytes element = {0x0A}, sound = {0xA2, 0x38}, packageGroup = {0x82, 0x32}, package = {0x12};
    // A sound record holding an unknown group nested `groups` deep: groups + 2 levels.
    const auto soundWithGroups = [&](int groups) { return Nest({element, sound}, 2, DataTests::NestedGroups(groups)); };
    // Package groups, each the only package of the group around it: one level each for the
    // element, every group and every package.
    const auto packageGroups = [&](int levels) { return Nest({element}, 1, Nest({packageGroup, package}, levels - 1)); };
    const TypeInfo* sounds = TypeOf<std::vector<std::shared_ptr<SoundData>>>();
    const TypeInfo* groups = TypeOf<std::vector<std::shared_ptr<PackageGroup>>>();
    struct Case {
        const char* name;
        int bound;
        const TypeInfo* type;
        Bytes file;
        std::string error;  // the start of the error; empty: one record is read
    };
    const Case cases[] = {
        {"groups to the bound", 256, sounds, soundWithGroups(254), ""},
        {"groups one past the bound", 256, sounds, soundWithGroups(255), "Group nested deeper than 256 levels at position "},
        // A group is not a package, which is only found once the nesting has been read.
        {"package groups to the bound", 256, groups, packageGroups(256), "Unable to cast object of type 'Framework.Data.PackageGroup'"},
        {"package groups one past the bound", 256, groups, packageGroups(257), "Message nested deeper than 256 levels at position "},
        {"package groups 100,000 deep", 256, groups, packageGroups(100000), "Message nested deeper than 256 levels at position "},
        {"groups to a lower bound", 8, sounds, soundWithGroups(6), ""},
        {"package groups past a lower bound", 8, groups, packageGroups(9), "Message nested deeper than 8 levels at position "},
    };
    const int setting = ProtoSettings::MaxDepth;
    for (const Case& c : cases) {
        ProtoSettings::MaxDepth = c.bound;
        std::string error;
        const std::optional<Any> read = model.Read(c.type, c.file, &error);
        if (c.error.empty()) {
            ASSERT_TRUE(read) << c.name << ": " << error;
            EXPECT_EQ(read->Type()->Ops().length(read->Data()), 1u) << c.name;
        } else {
            EXPECT_FALSE(read) << c.name;
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
        }
    }
    ProtoSettings::MaxDepth = setting;
}

TEST_F(ProtobufSerializerTest, DispatchTestsKeysAndValues) {
    EXPECT_EQ(model.GetKeyImpl(TypeOf<SoundData>()), 26);
    EXPECT_EQ(model.GetKeyImpl(TypeOf<GameData>()), 26);
    EXPECT_EQ(model.GetKeyImpl(TypeOf<TimeData>()), 28);
    EXPECT_EQ(model.GetKeyImpl(TypeOf<std::vector<std::shared_ptr<SoundData>>>()), -1);
    ProtoWriter w;
    model.Serialize(67, Any(1), w);
    model.Serialize(-1, Any(1), w);
    EXPECT_EQ(w.Position(), 0u);
    EXPECT_THROW(model.Serialize(22, Any(), w), Base::InvalidCastException);
    EXPECT_THROW(model.Serialize(28, Any(std::make_shared<IntData>()), w), Base::InvalidCastException);
    const Bytes none;
    ProtoReader empty(none);
    EXPECT_FALSE(model.Deserialize(67, Any(), empty).HasValue());
    EXPECT_EQ(model.Deserialize(22, Any(), empty).As<IntInterval>(), IntInterval());
    // A value read from a given start keeps what the message does not carry.
    const Bytes onlyD1 = {0x15, 0, 0, 0x80, 0x3F};
    ProtoReader r(onlyD1);
    DecayData start{9, 0, 0, 0, 0, 0, {1, 2}};
    DecayData read = model.Deserialize(24, Any(start), r).As<DecayData>();
    EXPECT_EQ(read.d0, 9);
    EXPECT_EQ(read.d1, 1);
    EXPECT_EQ(read.allDecay, (std::vector<float>{1, 2}));
    // A GameData read into a given record of another type becomes that type, keeping the ID.
    auto given = std::make_shared<SampleData>();
    given->ID = "kept";
    const Bytes soundMessage = {0xA2, 0x38, 0x03, 0x0A, 0x01, 0x61};
    ProtoReader gr(soundMessage);
    Any became = model.Deserialize(26, Any(given), gr);
    ASSERT_TRUE(became.Is<SoundData>());
    EXPECT_EQ(became.AsShared<SoundData>()->ID, "kept");
    EXPECT_EQ(became.AsShared<SoundData>()->WwiseName, "a");
}
