// Encoding and decoding a backend answer: the envelope of a record with 20 keyed members
// (texts, integers, floats, booleans, an enumeration, optional date-times and time spans),
// with the heap allocations per call once warm.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/MessagePackHelper.h"
#include "testing/CountingAllocator.h"

namespace {

using namespace Framework::Online;

// Measures Serialize and DeserializeResponse separately on one filled-in PlayerRecord inside a
// ServiceResponse. Two descriptions accompany the data: TypeDescription names the values of
// Region, and MessagePackKeys pairs a text key with each member pointer. Each benchmark calls
// MessagePackProtocol::Install before it uses a helper, then passes its call to Measure, which
// warms it up and counts allocations.
enum class Region : std::int32_t { Europe = 0, America = 1, Asia = 2 };

}  // namespace

// A specialization has to be declared in a namespace that encloses the primary template, so the
// unnamed namespace is closed before it and reopened after it. Region stays visible here because
// an unnamed namespace's names can be used in the scope around it.
template <>
struct Framework::TypeDescription<Region> {
    static void Describe(TypeBuilder<Region>& t) {
        t.Name("DataBench", "Region").Value("Europe", Region::Europe).Value("America", Region::America).Value("Asia", Region::Asia);
    }
};

namespace {

using namespace Framework::Online;

struct PlayerRecord {
    std::string playerId, displayName, country, clan, avatar;
    std::int32_t level = 0, experience = 0, wins = 0, losses = 0, rating = 0;
    std::int64_t coins = 0, gems = 0;
    double winRatio = 0;
    float speed = 0;
    bool verified = false, banned = false;
    Region region = Region::Europe;
    std::optional<Base::DateTime> createdAt, lastSeen;
    std::optional<TimeSpan> playTime;
    // A member added to the record does not join this list by itself; it needs a Key of its own
    // here.
    static auto MessagePackKeys() {
        using P = PlayerRecord;
        return MessagePackObject(Key("playerId", &P::playerId), Key("displayName", &P::displayName), Key("country", &P::country),
                                 Key("clan", &P::clan), Key("avatar", &P::avatar), Key("level", &P::level),
                                 Key("experience", &P::experience), Key("wins", &P::wins), Key("losses", &P::losses),
                                 Key("rating", &P::rating), Key("coins", &P::coins), Key("gems", &P::gems),
                                 Key("winRatio", &P::winRatio), Key("speed", &P::speed), Key("verified", &P::verified),
                                 Key("banned", &P::banned), Key("region", &P::region), Key("createdAt", &P::createdAt),
                                 Key("lastSeen", &P::lastSeen), Key("playTime", &P::playTime));
    }
};

ServiceResponse<PlayerRecord> Answer() {
    ServiceResponse<PlayerRecord> r;
    r.Status = 200;
    PlayerRecord& p = r.Data;
    // Texts of at most 15 characters, held without a heap block of their own.
    p.playerId = "p-0042";
    p.displayName = "Cellblock Ann";
    p.country = "NL";
    p.clan = "Wardens";
    p.avatar = "avatars/7.png";
    p.level = 42;
    p.experience = 123456;
    p.wins = 310;
    p.losses = 127;
    p.rating = 1875;
    // Above 4,294,967,295, so this value needs a 64-bit integer in the encoded form.
    p.coins = 5000000000;
    p.gems = 77;
    p.winRatio = 0.709;
    p.speed = 1.25f;
    p.verified = true;
    p.region = Region::Asia;
    p.createdAt = Base::DateTime::FromUnixMs(1600000000000);
    // The last three digits give a time that is not on a whole second, unlike createdAt.
    p.lastSeen = Base::DateTime::FromUnixMs(1700000000123);
    p.playTime = TimeSpan(36000000000);
    return r;
}

// Makes 16 untimed calls first, so that one-time allocations fall before the counter is read.
// Allocations made for the returned value are included, since each call produces a new result.
template <class F>
void Measure(benchmark::State& state, F&& call) {
    for (int i = 0; i < 16; ++i) benchmark::DoNotOptimize(call());
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(call());
    // The growth of the counter divided by the iterations: 3,000 new allocations over 1,000
    // iterations give 3.
    state.counters["allocs/call"] = static_cast<double>(Testing::CountingAllocator::Allocations() - before) /
                                    static_cast<double>(state.iterations());
}

void EncodeServiceResponse(benchmark::State& state) {
    MessagePackProtocol::Install();
    const MessagePackHelper helper;
    const ServiceResponse<PlayerRecord> answer = Answer();
    Measure(state, [&] { return helper.Serialize(answer); });
    // Serialized once more after Measure has finished, so this call affects neither the time nor
    // the allocation count.
    state.counters["bytes"] = static_cast<double>(helper.Serialize(answer).size());
}
BENCHMARK(EncodeServiceResponse);

void DecodeServiceResponse(benchmark::State& state) {
    MessagePackProtocol::Install();
    const MessagePackHelper helper;
    // Encoded once up front, so the loop measures decoding alone.
    const std::vector<std::uint8_t> bytes = helper.Serialize(Answer());
    Measure(state, [&] { return helper.DeserializeResponse<PlayerRecord>(bytes); });
}
BENCHMARK(DecodeServiceResponse);

}  // namespace
