/*
 * Writes localization records with the protobuf serializer and reads them back, checking bytes and
 * values. One test covers a single record with a text per language, the other a list whose record
 * maps keys to optional texts. Both depend on the module registration in SetUp, which has to run
 * before the serializer handles these types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/localization/LocalizedStringData.h"
#include "framework/localization/LocalizedStringDataOptimized.h"

using namespace Framework;
using namespace Framework::Localization;
using Bytes = std::vector<std::uint8_t>;

class LocalizedStringRecords : public ::testing::Test {
protected:
    void SetUp() override { RegisterLocalizationModule(); }
    Data::ProtobufSerializer model;
};

TEST_F(LocalizedStringRecords, OnlySetTextsAreWrittenAndDatesNever) {
    auto record = std::make_shared<LocalizedStringData>();
    record->ID = "k";
    record->EN = "Hi";
    record->EN_UpdateDate = "2024-01-01";
    auto bytes = model.Write(Any(record));
    ASSERT_TRUE(bytes);
    // Sub-type 600 (C2 25) holding field 1 "Hi", then the ID.
    EXPECT_EQ(*bytes, (Bytes{0xC2, 0x25, 0x04, 0x0A, 0x02, 'H', 'i', 0x0A, 0x01, 'k'}));
    auto back = model.Read(TypeOf<LocalizedStringData>(), *bytes);
    ASSERT_TRUE(back);
    auto read = back->AsShared<LocalizedStringData>();
    EXPECT_EQ(read->EN, "Hi");
    EXPECT_FALSE(read->EN_UpdateDate);
    // A text that was not set stays unset after reading and does not turn into an empty string.
    EXPECT_FALSE(read->NL);
}

TEST_F(LocalizedStringRecords, ALanguageFileReadsItsMapInOrderAndRefusesADuplicateKey) {
    auto language = std::make_shared<LocalizedStringDataOptimized>();
    language->Values.emplace();
    language->Values->Add("b", std::string("B"));
    // A key without a text is a valid entry and has to come back as present with no value. Adding
    // "b" before "a" checks that the order of adding is kept and not sorted.
    language->Values->Add("a", std::nullopt);
    std::vector<std::shared_ptr<LocalizedStringDataOptimized>> file = {language};
    auto bytes = model.Write(Any(file));
    ASSERT_TRUE(bytes);
    auto back = model.ReadList<LocalizedStringDataOptimized>(*bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 1u);
    const auto& values = *(*back)[0]->Values;
    ASSERT_EQ(values.Count(), 2u);
    EXPECT_EQ(values.begin()->first, "b");
    EXPECT_FALSE(values.Find("a")->has_value());
    // Writing what was read gives the same bytes, so neither the order nor the missing text was
    // lost.
    EXPECT_EQ(*model.Write(Any(*back)), *bytes);

    // Two entries with the key "a".
    const Bytes twice = {0x0A, 0x0D, 0x82, 0x19, 0x0A, 0x0A, 0x03, 0x0A, 0x01, 'a', 0x0A, 0x03, 0x0A, 0x01, 'a'};
    std::string error;
    EXPECT_FALSE(model.ReadList<LocalizedStringDataOptimized>(twice, &error));
    EXPECT_NE(error.find("same key"), std::string::npos) << error;
}
