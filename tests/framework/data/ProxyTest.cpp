/*
 * Checks typed property access through a ProxyWrapper, and the factory that makes a proxy for a
 * type. Wrapped reads and writes by string key, so the type asked for has to suit the value
 * stored. WantsParseObject carries a ProxyDataAttribute and Wrapped does not, which is what
 * separates the two factory outcomes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/data/BasicProxy.h"
#include "framework/data/DataModule.h"
#include "framework/data/ProxyDataAttribute.h"
#include "framework/data/ProxyDataFactory.h"
#include "framework/data/ProxyWrapper.h"

using namespace Framework;
using namespace Framework::Data;

namespace {

class Wrapped : public ProxyWrapper {
public:
    float Speed() const { return GetProperty<float>("Speed"); }
    void SetSpeed(float v) { SetProperty("Speed", v); }
    std::optional<std::string> Label() const { return GetProperty<std::optional<std::string>>("Label"); }
    // Stores a plain string although Label asks for an optional one; the read has to bridge the
    // two for "x" to come back.
    void SetLabel(std::string v) { SetProperty("Label", v); }
    // Asks for the float under "Speed" as an integer, to show that a mismatch throws rather than
    // converting.
    std::int64_t Big() const { return GetProperty<std::int64_t>("Speed"); }

    static void Reflect(TypeBuilder<Wrapped>& t) { t.Name("ProxyTests", "Wrapped").Base<ProxyWrapper>(); }
};

class WantsParseObject : public ProxyWrapper {
public:
    static void Reflect(TypeBuilder<WantsParseObject>& t) {
        t.Name("ProxyTests", "WantsParseObject")
            .Base<ProxyWrapper>()
            .TypeAttribute(Any(std::make_shared<ProxyDataAttribute>(ProxyDataType::ParseObject)));
    }
};

}  // namespace

TEST(Proxies, TypedAccessorsGiveZeroOrNullForUnsetKeysAndKeepTheLastValue) {
    Wrapped w;
    EXPECT_EQ(w.Speed(), 0);
    EXPECT_FALSE(w.Label().has_value());
    w.SetSpeed(1);
    w.SetSpeed(2.5f);
    w.SetLabel("x");
    EXPECT_EQ(w.Speed(), 2.5f);
    EXPECT_EQ(w.Label(), "x");
    EXPECT_THROW(w.Big(), Base::InvalidCastException);
    EXPECT_NE(dynamic_cast<BasicProxy*>(w.GetProxy().get()), nullptr);
    // Without a proxy the write does not throw and its 3 is lost: the read gives 0, not the
    // earlier 2.5 either.
    w.SetProxy(nullptr);
    w.SetSpeed(3);
    EXPECT_EQ(w.Speed(), 0);
}

TEST(Proxies, FactoryAnswersNullWithoutAttributeAndFailsForAKindWithoutTemplate) {
    RegisterDataModule();
    EXPECT_EQ(ProxyDataFactory::Create(TypeOf<Wrapped>()), nullptr);
    EXPECT_FALSE(ProxyDataFactory::ProxyByType().contains(TypeOf<Wrapped>()));
    try {
        ProxyDataFactory::Create(TypeOf<WantsParseObject>());
        FAIL();
    } catch (const Base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Failed to find proxy data with id ParseObject");
    }
}
