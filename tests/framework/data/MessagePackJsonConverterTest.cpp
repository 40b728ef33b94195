#include "framework/data/MessagePackJsonConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/util/MessagePackException.h"
#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"
#include "framework/data/ServiceResponse.h"
#include "tests/framework/data/TextEnvelope.h"
#include "platform/base/Exception.h"

namespace {

using namespace Framework::Online;
using Varnok::Serialization::MessagePackException;
using Varnok::Serialization::MessagePackReader;
using Varnok::Serialization::MessagePackWriter;
using Bytes = std::vector<std::uint8_t>;

using OnlineTests::Envelope;
using OnlineTests::TextResponse;

TEST(MessagePackJsonConverterTest, JsonTextOfAnEnvelopeReadsBackAsTheSameEnvelope) {
    MessagePackWriter w;
    Envelope::Serialize(w, TextResponse{200, "ok"});
    const std::string json = MessagePackJsonConverter::ToJson(w.Bytes());
    EXPECT_EQ(json, R"({"status":200,"data":"ok"})");
    const Bytes back = MessagePackJsonConverter::FromJson(json);
    EXPECT_EQ(back, w.Bytes());
    MessagePackReader r{std::span<const std::uint8_t>(back)};
    const auto response = Envelope::Deserialize(r);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Status, 200);
    EXPECT_EQ(response->Data, "ok");
}

TEST(MessagePackJsonConverterTest, WalksEveryKindAndRefusesWhatJsonCannotHold) {
    MessagePackWriter w;
    w.PackArrayHeader(5);
    w.PackNil();
    w.PackInt64(-3);
    w.PackDouble(1.5);
    w.PackMapHeader(1);
    w.PackString(std::string("k"));
    w.PackArrayHeader(0);
    w.PackString(std::string("t"));
    EXPECT_EQ(MessagePackJsonConverter::ToJson(w.Bytes()), R"([null,-3,1.5,{"k":[]},"t"])");
    EXPECT_EQ(MessagePackJsonConverter::ToJson(Bytes{0xC3}), "true");
    EXPECT_EQ(MessagePackJsonConverter::ToJson(Bytes{0xC4, 0x02, 0x07, 0xFF}), "[7,255]");
    EXPECT_THROW(MessagePackJsonConverter::ToJson(Bytes{0x81, 0x01, 0x02}), MessagePackException);
    EXPECT_THROW(MessagePackJsonConverter::ToJson(Bytes{0xD4, 0x01, 0x00}), MessagePackException);
    EXPECT_THROW(MessagePackJsonConverter::ToJson(Bytes{0x92, 0x01}), MessagePackException);
    EXPECT_THROW(MessagePackJsonConverter::FromJson("{\"a\":"), Base::FormatException);
}

}  // namespace
