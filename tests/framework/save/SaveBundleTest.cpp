/*
 * Checks the two layers of a packed save: a header tied to its payload through two 32-byte parts,
 * and a bundle that packs its caches as a MessagePack map from the cache's full type name to an
 * array of elements. The two small element types give the bundle two distinct caches to tell
 * apart. The header tests run from generation through altered bytes to packing and reading back.
 * The bundle tests run from an empty bundle to a round trip and then to type names the reading
 * bundle has not been told of. A reading bundle needs its cache types registered before it
 * unpacks, because a name in the bytes does not create a cache by itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"
#include "framework/save/DiskCacheBundle.h"
#include "framework/save/SaveHeader.h"
#include "platform/base/Exception.h"

namespace {

using namespace Framework;
using namespace Framework::Save;
using Varnok::Serialization::MessagePackReader;
using Varnok::Serialization::MessagePackWriter;
using Varnok::Serialization::PackingOptions;

struct Score {
    std::int64_t points = 0;
    void PackToMessage(MessagePackWriter& w, const PackingOptions&) const { w.PackInt64(points); }
    void UnpackFromMessage(MessagePackReader& r) { points = r.ReadInt64(); }
    // This name becomes part of the cache's full type name, which is the map key in packed
    // bundles, so changing it changes the packed form.
    static void Reflect(TypeBuilder<Score>& t) { t.Name("SaveBundleTests", "Score"); }
};
struct Title {
    std::string text;
    void PackToMessage(MessagePackWriter& w, const PackingOptions&) const { w.PackString(text); }
    // A missing text is read as an empty one, so the two cannot be told apart afterwards.
    void UnpackFromMessage(MessagePackReader& r) { text = r.ReadString().value_or(""); }
    static void Reflect(TypeBuilder<Title>& t) { t.Name("SaveBundleTests", "Title"); }
};

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::string Hex(std::span<const std::uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        // The high half of the byte goes first, so 0xba gives "b" and then "a". The shift and the
        // mask keep both indexes within 0 to 15.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

TEST(SaveHeaderTest, AHeaderMatchesItsPayloadOnlyUntilAnyByteChanges) {
    const std::vector<std::uint8_t> payload = BytesOf("the packed state of a bundle");
    const SaveHeader header = SaveHeader::GenerateForBinary(payload);
    EXPECT_EQ(header.Version(), 1);
    // Asserted rather than expected, because the changes made further down index the parts up to
    // byte 31.
    ASSERT_EQ(header.partA.size(), 32u);
    ASSERT_EQ(header.partB.size(), 32u);
    EXPECT_TRUE(header.IsValidWith(payload));

    // partA XOR partB is the payload's SHA-256.
    std::vector<std::uint8_t> digest(32);
    const SaveHeader abc = SaveHeader::GenerateForBinary(BytesOf("abc"));
    for (int i = 0; i < 32; ++i) digest[i] = abc.partA[i] ^ abc.partB[i];
    // The well-known SHA-256 test value for "abc", so the hash is held to an outside reference and
    // not only to itself.
    EXPECT_EQ(Hex(digest), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    // One bit is flipped in the first, the middle and the last byte: 0, 14 and 27 of the 28.
    for (std::size_t at : {std::size_t{0}, payload.size() / 2, payload.size() - 1}) {
        std::vector<std::uint8_t> changed = payload;
        changed[at] ^= 1;
        EXPECT_FALSE(header.IsValidWith(changed)) << "payload byte " << at;
    }
    for (std::size_t at : {std::size_t{0}, std::size_t{17}, std::size_t{31}}) {
        SaveHeader a = header;
        // A flipped bit in one part flips the same bit of the XOR, which then no longer equals the
        // payload's hash. Each part is changed on its own copy of the header, so the two changes
        // never mix.
        a.partA[at] ^= 0x80;
        EXPECT_FALSE(a.IsValidWith(payload)) << "partA byte " << at;
        SaveHeader b = header;
        b.partB[at] ^= 0x80;
        EXPECT_FALSE(b.IsValidWith(payload)) << "partB byte " << at;
    }
    SaveHeader shorter = header;
    // A part of 31 bytes must count as a mismatch, without an exception.
    shorter.partB.pop_back();
    EXPECT_FALSE(shorter.IsValidWith(payload));
}

TEST(SaveHeaderTest, RoundTripsThroughItsArrayFormAndAShortArrayKeepsWhatItLacks) {
    const std::vector<std::uint8_t> payload = BytesOf("payload");
    const SaveHeader header = SaveHeader::GenerateForBinary(payload);
    std::ostringstream stream;
    header.ToMessage(stream);
    const std::string packed = stream.str();
    // fixarray of 3, the version 1, then two bin 8 items of 32 bytes.
    ASSERT_EQ(packed.size(), 1u + 1u + 2u * (2u + 32u));
    // The total is 70 bytes: two single bytes, then twice a tag, a length and 32 bytes of data. In
    // 0x93 the low four bits hold the item count, 3; a small version number is its own single
    // byte.
    EXPECT_EQ(static_cast<std::uint8_t>(packed[0]), 0x93);
    EXPECT_EQ(static_cast<std::uint8_t>(packed[1]), 0x01);

    MessagePackReader reader(std::vector<std::uint8_t>(packed.begin(), packed.end()));
    SaveHeader read;
    read.UnpackFromMessage(reader);
    // The header must take exactly its own items, or a value packed after it would be read from
    // the wrong place.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.ver, 1);
    EXPECT_EQ(read.partA, header.partA);
    EXPECT_EQ(read.partB, header.partB);
    EXPECT_TRUE(read.IsValidWith(payload));

    // With n = 1 only the version is present, with n = 2 partA follows it. The version 7 differs
    // from the 1 that GenerateForBinary gives, so it can only come from the array. The missing
    // parts stay empty, and such a header matches no payload here.
    for (std::uint32_t n : {1u, 2u}) {
        MessagePackWriter writer;
        writer.PackArrayHeader(n);
        writer.PackInt64(7);
        if (n == 2) writer.PackBinary(header.partA);
        MessagePackReader shortReader(writer.TakeBytes());
        SaveHeader partial;
        partial.UnpackFromMessage(shortReader);
        EXPECT_EQ(partial.ver, 7) << n;
        EXPECT_EQ(partial.partA, n == 2 ? header.partA : std::vector<std::uint8_t>{}) << n;
        EXPECT_TRUE(partial.partB.empty()) << n;
        EXPECT_FALSE(partial.IsValidWith(payload)) << n;
    }
}

TEST(DiskCacheBundleTest, AnEmptyBundlePacksAsAnEmptyMapAndEachElementTypeHasOneCache) {
    // 0x80 is the single byte of a MessagePack map with no entries.
    DiskCacheBundle bundle;
    EXPECT_EQ(bundle.ToBytes(), (std::vector<std::uint8_t>{0x80}));
    EXPECT_FALSE(bundle.Get<Score>().HasValue());

    auto scores = bundle.GetOrMake<Score>();
    EXPECT_EQ(bundle.GetOrMake<Score>(), scores);
    auto titles = bundle.GetOrMake<Title>();
    // The two pointers have unrelated types, so they are compared as plain addresses.
    EXPECT_NE(static_cast<void*>(titles.get()), static_cast<void*>(scores.get()));
    ASSERT_TRUE(bundle.Get<Score>().HasValue());
    EXPECT_EQ(bundle.Get<Score>().Value(), scores);

    MessagePackReader reader(bundle.ToBytes());
    // The reader only moves forward, so the calls must follow the packed order: the map length,
    // then a name and an array for each cache. A cache without elements is still written, with an
    // array length of 0.
    ASSERT_EQ(reader.ReadMapLength(), 2u);
    EXPECT_EQ(reader.ReadString(), TypeOf<DiskCacheBundle::Cache<Score>>()->FullName());
    EXPECT_EQ(reader.ReadArrayLength(), 0u);
    EXPECT_EQ(reader.ReadString(), TypeOf<DiskCacheBundle::Cache<Title>>()->FullName());
    EXPECT_EQ(reader.ReadArrayLength(), 0u);
    EXPECT_TRUE(reader.AtEnd());
    // Searching backwards from position 0 can only match at the start, so this tests a prefix and
    // leaves the rest of the name open.
    EXPECT_EQ(TypeOf<DiskCacheBundle::Cache<Score>>()->FullName().rfind("Varnok.Cache.PackableLruCache`1[[SaveBundleTests.Score", 0), 0u)
        << TypeOf<DiskCacheBundle::Cache<Score>>()->FullName();
}

TEST(DiskCacheBundleTest, RoundTripsIntoABundleThatKnowsTheCacheTypes) {
    DiskCacheBundle bundle;
    bundle.GetOrMake<Score>()->Set("best", Score{42});
    bundle.GetOrMake<Score>()->Set("last", Score{7});
    bundle.GetOrMake<Title>()->Set("rank", Title{"Warden"});

    DiskCacheBundle restored;
    // Registration has to come before the unpacking, which looks up each packed name among the
    // known cache types.
    restored.RegisterCacheType<Score>();
    restored.RegisterCacheType<Title>();
    MessagePackReader reader(bundle.ToBytes());
    restored.UnpackFromMessage(reader);
    EXPECT_TRUE(reader.AtEnd());
    // Count is the number of caches, not of elements: three elements were set, in two caches.
    ASSERT_EQ(restored.Count(), 2);
    Score score;
    ASSERT_TRUE(restored.Get<Score>().Value()->TryGetValue("best", score));
    EXPECT_EQ(score.points, 42);
    ASSERT_TRUE(restored.Get<Score>().Value()->TryGetValue("last", score));
    EXPECT_EQ(score.points, 7);
    Title title;
    ASSERT_TRUE(restored.Get<Title>().Value()->TryGetValue("rank", title));
    EXPECT_EQ(title.text, "Warden");
    // Only the sizes are compared, so the restored bundle is not held to the same order of
    // entries.
    EXPECT_EQ(restored.ToBytes().size(), bundle.ToBytes().size());
}

TEST(DiskCacheBundleTest, ATypeNameTheBundleDoesNotKnowIsRefusedAndNothingIsMadeForIt) {
    DiskCacheBundle source;
    source.GetOrMake<Score>()->Set("best", Score{1});
    source.GetOrMake<Title>();
    const std::vector<std::uint8_t> bytes = source.ToBytes();

    // Only scores are known: the scores are read, the titles' entry is refused.
    DiskCacheBundle restored;
    restored.RegisterCacheType<Score>();
    MessagePackReader reader(bytes);
    try {
        restored.UnpackFromMessage(reader);
        FAIL() << "no error";
    } catch (const Base::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("not registered"), std::string::npos) << e.what();
    }
    // The error comes in the middle of reading, and what was read before it stays. A caller that
    // catches it must expect a partly filled bundle, here with the scores but no titles. This
    // relies on the scores being packed first.
    EXPECT_EQ(restored.Count(), 1);
    EXPECT_TRUE(restored.Get<Score>().HasValue());
    EXPECT_FALSE(restored.Get<Title>().HasValue());

    // A name of a type the program knows but the bundle was not told of, or of none.
    for (const std::string& name : {std::string("Framework.Save.SaveHeader"), std::string("No.Such.Type")}) {
        MessagePackWriter writer;
        // A well-formed bundle with one empty cache, so only the name can be the reason for the
        // refusal.
        writer.PackMapHeader(1);
        writer.PackString(name);
        writer.PackArrayHeader(0);
        DiskCacheBundle fresh;
        MessagePackReader other(writer.TakeBytes());
        EXPECT_THROW(fresh.UnpackFromMessage(other), Base::ArgumentException) << name;
        EXPECT_EQ(fresh.Count(), 0) << name;
    }
}

}  // namespace
