/*
 * Checks the two uses of a record's field walk, printing as text and streaming as bits. The first
 * test fills a Sample, which VisitRecord hands to the dumper field by field, and compares the
 * whole text, so order, indentation and number format are all pinned. The second writes two
 * records through RecordStream, counts the bits and reads them back in the same order.
 */
#include "platform/sim/RecordDumper.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sim/BitStream.h"
#include "platform/sim/RecordFields.h"

namespace Lockstep {
namespace {

// A record with every kind of field the walk knows.
struct Sample {
    int32_t Count = 0;
    bool On = false;
    FP Speed;
    Shape2DType Shape = Shape2DType::None;
    Transform2D Place;
    DynamicBody Body;
    char16_t Name[6] = {};
    FP Times[3] = {};
    PlayerRef Players[2] = {};
};

// The order of these calls is the order of the lines in the dump and the strings are its labels,
// so a change here has to be made in the expected text too.
template <class V>
void VisitRecord(V& v, Sample& s) {
    v("Count", s.Count);
    v("On", s.On);
    v("Speed", s.Speed);
    v("Shape", s.Shape);
    v("Place", s.Place);
    v("Body", s.Body);
    v("Name", s.Name);
    v("Times", s.Times);
    v("Players", s.Players);
}

TEST(RecordDumper, FieldsAreWrittenOnePerLineWithFlatRecordsInlineAndZeroesShort) {
    Sample sample;
    sample.Count = -3;
    sample.On = true;
    sample.Speed = FP::Half;
    sample.Shape = Shape2DType::Box;
    sample.Place.Position = {FP::One, -FP::Two};
    sample.Body.Mass = FP::One;
    sample.Body.Enabled = true;
    const char16_t name[] = u"A\"\u00e9";
    // Copies four units, the terminating zero included, which fits the six of Name.
    std::copy(std::begin(name), std::end(name), sample.Name);
    // One is 65536 raw, so this is 16384 / 65536 = 0.25.
    sample.Times[2] = FP::FromRaw(16384);
    // The stored number is one above the player, 5 for player 4; a default PlayerRef holds zero
    // and prints as all zero.
    sample.Players[1] = PlayerRef::FromPlayer(4);
    std::string text;
    RecordDumper::Dump(text, "Sample", sample);
    EXPECT_EQ(text,
              "Sample\n"
              "  Count: -3\n"
              "  On: true\n"
              "  Speed: 0.5\n"
              "  Shape: 2\n"
              "  Place: {Position: (1, -2), Rotation: 0}\n"
              "  Body\n"
              "    Shape: all zero\n"
              "    Velocity: (0, 0)\n"
              "    Mass: 1\n"
              "    Material: all zero\n"
              "    Kind: 0\n"
              "    Layer: 0\n"
              "    Enabled: true\n"
              "    IsTrigger: false\n"
              "  Name: \"A\\\"\\u00E9\"\n"
              "  Times: [0, 0, 0.25]\n"
              "  Players[0]: all zero\n"
              "  Players[1]: {_index: 5}\n");
}

TEST(RecordFields, StreamingUsesARecordsOwnFormWhereItHasOne) {
    // Transform2D has its own Serialize; DynamicBody is streamed through its walk.
    Transform2D place{{FP::One, FP::Two}, FP::Half};
    DynamicBody body = DynamicBody::CreateKinematic(Shape2DConfig::Circle(FP::One));
    BitStream out(256);
    RecordStream writer(out);
    writer("place", place);
    writer("body", body);
    EXPECT_FALSE(out.Failed());
    // Position, Rotation; then Shape (type, 2 FP, vector), velocity, mass, material, kind,
    // layer and two bools.
    EXPECT_EQ(out.BitPosition(), 3u * 64 + (32 + 4 * 64) + 128 + 64 + 32 + 32 + 32 + 2);
    BitStream in(out.ToArray());
    RecordStream reader(in);
    Transform2D placeRead;
    DynamicBody bodyRead;
    reader("place", placeRead);
    reader("body", bodyRead);
    EXPECT_EQ(placeRead, place);
    EXPECT_EQ(bodyRead, body);
}

}  // namespace
}  // namespace Lockstep
