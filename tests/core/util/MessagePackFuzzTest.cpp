#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/util/MessagePackException.h"
#include "core/util/MessageUtils.h"
#include "core/util/PackableDoubleDictionary.h"
#include "core/util/PackableLruCache.h"
#include "core/util/PackableNull.h"
#include "core/util/PackableStringDictionary.h"
#include "core/util/PackerUtils.h"
#include "platform/base/Exception.h"

namespace {

using Varnok::Cache::PackableLruCache;
using Varnok::Serialization::MessagePackException;
using Varnok::Serialization::MessagePackReader;
using Varnok::Serialization::MessagePackWriter;
using Varnok::Serialization::MessageUtils;
using Varnok::Serialization::PackableDoubleDictionary;
using Varnok::Serialization::PackableNull;
using Varnok::Serialization::PackableStringDictionary;
using Varnok::Serialization::PackerUtils;
using Varnok::Serialization::PackingOptions;
using Bytes = std::vector<std::uint8_t>;

struct Text {
    std::string text;
    void PackToMessage(MessagePackWriter& w, const PackingOptions&) const { w.PackString(text); }
    void UnpackFromMessage(MessagePackReader& r) { text = r.ReadString().value_or(""); }
};

// Valid blobs the mutations start from.
std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    {
        PackableLruCache<Text> cache;
        cache.Set("alpha", {"one"}, 100000);
        cache.Set("beta", {"two"}, 100000);
        cache.Set("gamma", {std::string(40, 'g')}, 100000);
        MessagePackWriter w;
        cache.PackToMessage(w, PackingOptions{});
        seeds.push_back(w.TakeBytes());
    }
    {
        auto dict = std::make_shared<PackableDoubleDictionary::Map>();
        dict->Add("hp", 40.5);
        dict->Add("mp", -3);
        MessagePackWriter w;
        PackableDoubleDictionary(dict).PackToMessage(w, PackingOptions{});
        seeds.push_back(w.TakeBytes());
    }
    {
        MessagePackWriter w;
        PackerUtils::PackGuid(w, Framework::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"));
        PackerUtils::PackDateTime(w, PackerUtils::EPOCH_DATETIME.AddMilliseconds(123456789));
        w.PackArrayHeader(2);
        w.PackMapHeader(1);
        w.PackString("k");
        w.PackArrayHeader(3);
        w.PackNil();
        w.PackDouble(0.25);
        w.PackString("deep");
        w.PackInt64(-70000);
        seeds.push_back(w.TakeBytes());
    }
    return seeds;
}

// Runs one unpacker on the blob; a refusal must be a MessagePackException (or, for a plain
// value conversion, the documented key errors), and a refused unpack changes nothing.
void UnpackEverything(const Bytes& blob) {
    const std::vector<std::function<void(MessagePackReader&)>> unpackers = {
        [](MessagePackReader& r) { r.ReadItem(); },
        [](MessagePackReader& r) {
            try {
                MessageUtils::ObjectFromMessage(r);
            } catch (const Base::InvalidCastException&) {
            } catch (const Base::ArgumentException&) {
            }
        },
        [](MessagePackReader& r) { PackerUtils::UnpackGuid(r); },
        [](MessagePackReader& r) { PackerUtils::UnpackDateTime(r); },
        [](MessagePackReader& r) { PackerUtils::UnpackArray<Text>(r); },
        [](MessagePackReader& r) { PackableNull().UnpackFromMessage(r); },
        [](MessagePackReader& r) {
            PackableDoubleDictionary d;
            try {
                d.UnpackFromMessage(r);
            } catch (...) {
                EXPECT_EQ(d.dict, nullptr);
                throw;
            }
        },
        [](MessagePackReader& r) { PackableStringDictionary().UnpackFromMessage(r); },
        [](MessagePackReader& r) {
            PackableLruCache<Text> cache;
            cache.Set("mine", {"kept"});
            try {
                cache.UnpackFromMessage(r);
            } catch (...) {
                EXPECT_EQ(cache.Count(), 1);
                throw;
            }
        },
        [](MessagePackReader& r) {
            while (!r.AtEnd()) r.Skip();
        },
    };
    for (std::size_t i = 0; i < unpackers.size(); ++i) {
        MessagePackReader reader(blob);
        try {
            unpackers[i](reader);
        } catch (const MessagePackException&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "unpacker " << i << " failed with " << e.what();
        }
        EXPECT_LE(reader.Position(), blob.size());
    }
}

TEST(MessagePackFuzz, RandomBytesAreReadOrRefusedCleanly) {
    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 48);
    for (int round = 0; round < 3000; ++round) {
        Bytes blob(static_cast<std::size_t>(length(random)));
        for (auto& b : blob) b = static_cast<std::uint8_t>(byte(random));
        UnpackEverything(blob);
        if (HasFailure()) FAIL() << "round " << round;
    }
}

TEST(MessagePackFuzz, MutatedValidBlobsAreReadOrRefusedCleanly) {
    const std::vector<Bytes> seeds = Seeds();
    std::mt19937 random(77u);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        Bytes blob = seeds[static_cast<std::size_t>(round) % seeds.size()];
        const int edits = 1 + round % 3;
        for (int e = 0; e < edits && !blob.empty(); ++e) {
            const std::size_t at = static_cast<std::size_t>(random() % blob.size());
            switch (random() % 3) {
                case 0: blob[at] = static_cast<std::uint8_t>(byte(random)); break;
                case 1: blob.resize(at); break;
                default: blob.insert(blob.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(byte(random)));
            }
        }
        UnpackEverything(blob);
        if (HasFailure()) FAIL() << "round " << round;
    }
}

}  // namespace
