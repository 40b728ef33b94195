#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Dictionary.h"
#include "core/util/MessagePackException.h"
#include "core/util/MessageUtils.h"
#include "core/util/PackableDoubleDictionary.h"
#include "core/util/PackableNull.h"
#include "core/util/PackableStringDictionary.h"
#include "platform/base/Exception.h"
#include "tests/core/util/TestBytes.h"

namespace {

using CellblockTest::FromHex;
using Framework::Any;
using Varnok::Serialization::MessagePackException;
using Varnok::Serialization::MessagePackExtension;
using Varnok::Serialization::MessagePackReader;
using Varnok::Serialization::MessagePackWriter;
using Varnok::Serialization::MessageUtils;
using Varnok::Serialization::PackableDoubleDictionary;
using Varnok::Serialization::PackableNull;
using Varnok::Serialization::PackableStringDictionary;
using Varnok::Serialization::PackingOptions;
using List = std::vector<Any>;
using Dict = Framework::Dictionary<std::string, Any>;

// ---- MessageUtils ------------------------------------------------------------------------

TEST(MessageUtils, MapOfArrayBecomesDictionaryOfList) {
    // {"a": [1, nil]}
    MessagePackReader r(FromHex("81a1619201c0"));
    const Any value = MessageUtils::ObjectFromMessage(r);
    ASSERT_TRUE(value.Is<Dict>());
    const Dict dict = value.As<Dict>();
    ASSERT_EQ(dict.Count(), 1u);
    const List list = dict.At("a").As<List>();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].As<std::int64_t>(), 1);
    EXPECT_FALSE(list[1].HasValue());
}

TEST(MessageUtils, ScalarsBecomeTheirPlainValues) {
    MessagePackReader r(FromHex("c3" "d0f6" "cfffffffffffffffff" "cb3ff8000000000000" "a3616263" "c4020a0b" "d40778"));
    EXPECT_EQ(MessageUtils::ObjectFromMessage(r).As<bool>(), true);
    EXPECT_EQ(MessageUtils::ObjectFromMessage(r).As<std::int64_t>(), -10);
    EXPECT_EQ(MessageUtils::ObjectFromMessage(r).As<std::uint64_t>(), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(MessageUtils::ObjectFromMessage(r).As<double>(), 1.5);
    EXPECT_EQ(MessageUtils::ObjectFromMessage(r).As<std::string>(), "abc");
    EXPECT_EQ(MessageUtils::ObjectFromMessage(r).As<std::vector<std::uint8_t>>(), (std::vector<std::uint8_t>{10, 11}));
    const auto ext = MessageUtils::ObjectFromMessage(r).As<MessagePackExtension>();
    EXPECT_EQ(ext.type, 7);
    EXPECT_EQ(ext.data, (std::vector<std::uint8_t>{'x'}));
}

TEST(MessageUtils, MapKeysMustBeStrings) {
    MessagePackReader intKey(FromHex("810102"));
    EXPECT_THROW(MessageUtils::ObjectFromMessage(intKey), Base::InvalidCastException);
    MessagePackReader nilKey(FromHex("81c002"));
    EXPECT_THROW(MessageUtils::ObjectFromMessage(nilKey), Base::ArgumentException);
}

// ---- PackableNull ------------------------------------------------------------------------

TEST(PackableNull, PacksAsNilAndConsumesOneNilOrBoolean) {
    MessagePackWriter w;
    PackableNull::Get().PackToMessage(w, PackingOptions{});
    EXPECT_EQ(w.Bytes(), FromHex("c0"));
    EXPECT_EQ(&PackableNull::Get(), &PackableNull::Get());

    MessagePackReader r(FromHex("c0c305"));
    PackableNull placeholder;
    placeholder.UnpackFromMessage(r);
    placeholder.UnpackFromMessage(r);
    EXPECT_EQ(r.ReadInt64(), 5);
}

// ---- The two dictionaries ----------------------------------------------------------------

TEST(PackableDoubleDictionary, WithoutADictionaryPacksAsNilAndEnumeratesNothing) {
    PackableDoubleDictionary d;
    MessagePackWriter w;
    d.PackToMessage(w, PackingOptions{});
    EXPECT_EQ(w.Bytes(), FromHex("c0"));
    EXPECT_EQ(d.begin(), d.end());
}

TEST(PackableDoubleDictionary, AnEmptyMapGivesAnEmptyDictionary) {
    PackableDoubleDictionary d;
    MessagePackReader r(FromHex("80"));
    d.UnpackFromMessage(r);
    ASSERT_NE(d.dict, nullptr);
    EXPECT_EQ(d.dict->Count(), 0u);
}

TEST(PackableDoubleDictionary, PacksKeysAndFloat64ValuesInOrder) {
    auto held = std::make_shared<PackableDoubleDictionary::Map>();
    held->Add("b", 1.5);
    held->Add("a", -2.0);
    PackableDoubleDictionary d(held);
    MessagePackWriter w;
    d.PackToMessage(w, PackingOptions{});
    EXPECT_EQ(w.Bytes(), FromHex("82" "a162cb3ff8000000000000" "a161cbc000000000000000"));
}

TEST(PackableDoubleDictionary, UnpackAddsToTheCallersOwnDictionary) {
    auto held = std::make_shared<PackableDoubleDictionary::Map>();
    held->Add("kept", 1.0);
    PackableDoubleDictionary d(held);
    MessagePackReader r(FromHex("81a1780a"));  // {"x": 10}
    d.UnpackFromMessage(r);
    EXPECT_EQ(d.dict, held);
    EXPECT_EQ(held->Count(), 2u);
    EXPECT_EQ(held->At("x"), 10.0);
    std::vector<std::string> keys;
    for (const auto& [key, value] : d) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"kept", "x"}));
}

TEST(PackableDoubleDictionary, AKeyAlreadyPresentIsRefusedAndNothingIsAdded) {
    auto held = std::make_shared<PackableDoubleDictionary::Map>();
    held->Add("x", 1.0);
    PackableDoubleDictionary d(held);
    MessagePackReader r(FromHex("82a17901a17802"));  // {"y": 1, "x": 2}
    EXPECT_THROW(d.UnpackFromMessage(r), Base::ArgumentException);
    EXPECT_EQ(held->Count(), 1u);
}

TEST(PackableDoubleDictionary, MalformedMapsAddNothing) {
    const char* cases[] = {
        "82a17901a179" "02",  // the key "y" twice
        "82a17901c002",       // a nil key
        "82a17901a17a",       // cut off before the second value
        "81a179a16e",         // a value that is no number
    };
    for (const char* hex : cases) {
        PackableDoubleDictionary d;
        const auto bytes = FromHex(hex);
        MessagePackReader r(bytes);
        EXPECT_THROW(d.UnpackFromMessage(r), MessagePackException) << hex;
        EXPECT_EQ(d.dict, nullptr) << hex;
    }
}

TEST(PackableStringDictionary, RoundTripsTextsAndReadsNilAsEmptyText) {
    auto held = std::make_shared<PackableStringDictionary::Map>();
    held->Add("name", "Ada");
    PackableStringDictionary d(held);
    MessagePackWriter w;
    d.PackToMessage(w, PackingOptions{});
    EXPECT_EQ(w.Bytes(), FromHex("81a46e616d65a3416461"));

    PackableStringDictionary back;
    MessagePackReader r(FromHex("82a46e616d65a3416461a16ec0"));
    back.UnpackFromMessage(r);
    EXPECT_EQ(back.dict->At("name"), "Ada");
    EXPECT_EQ(back.dict->At("n"), "");
}

}  // namespace
