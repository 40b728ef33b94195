#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/user/Achievement.h"
#include "framework/user/UserModule.h"

using namespace Framework;
using namespace Framework::User;
using Bytes = std::vector<std::uint8_t>;

TEST(Achievement, PercentIsClampedAndClearsReported) {
    Achievement a;
    a.Reported = true;
    a.SetPercentCompleted(150);
    EXPECT_EQ(a.PercentCompleted(), 100);
    EXPECT_FALSE(a.Reported);
    EXPECT_TRUE(a.Completed());
    a.SetPercentCompleted(-3);
    EXPECT_EQ(a.PercentCompleted(), 0);
}

TEST(Achievement, TheCacheListRoundTripsAndReadsThroughTheSetters) {
    RegisterUserModule();
    Data::ProtobufSerializer model;
    auto first = std::make_shared<Achievement>();
    first->SetId(std::string("ach.one"));
    first->SetPercentCompleted(40);
    first->Reported = true;
    std::vector<std::shared_ptr<Achievement>> list = {first, std::make_shared<Achievement>()};
    auto bytes = model.Write(Any(list));
    ASSERT_TRUE(bytes);
    auto back = model.ReadList<Achievement>(*bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0]->Id(), "ach.one");
    EXPECT_EQ((*back)[0]->PercentCompleted(), 40);
    EXPECT_TRUE((*back)[0]->Reported);
    EXPECT_FALSE((*back)[1]->Id());
    EXPECT_EQ(*model.Write(Any(*back)), *bytes);

    // 150.0 reads back as 100; Reported before the percentage reads back false.
    const Bytes message = {0x18, 0x01, 0x11, 0, 0, 0, 0, 0, 0xC0, 0x62, 0x40};
    auto read = model.Read(TypeOf<Achievement>(), message);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->AsShared<Achievement>()->PercentCompleted(), 100);
    EXPECT_FALSE(read->AsShared<Achievement>()->Reported);
}
