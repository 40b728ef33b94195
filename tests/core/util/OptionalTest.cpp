#include "core/util/Optional.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/util/Supplier.h"
#include "platform/base/Exception.h"

namespace OptionalTest {

using Varnok::Core::Optional;
using Varnok::Core::OptionalNotPresentException;
using Varnok::Core::Supplier;

TEST(OptionalAbsent, FallsBackToTheDefaultTheSupplierOrAnError) {
    const auto absent = Optional<std::shared_ptr<int>>::FromValue(nullptr);
    EXPECT_FALSE(absent.HasValue());
    auto fallback = std::make_shared<int>(4);
    EXPECT_EQ(absent.OrElse(fallback), fallback);
    int calls = 0;
    EXPECT_EQ(absent.OrElse([&] {
        ++calls;
        return fallback;
    }),
              fallback);
    EXPECT_EQ(calls, 1);
    EXPECT_THROW((void)static_cast<std::shared_ptr<int>>(absent), OptionalNotPresentException);
    EXPECT_THROW(absent.Value(), Base::InvalidOperationException);
    EXPECT_THROW(absent.OrThrow([] { return Base::ArgumentException("gone"); }), Base::ArgumentException);
}

TEST(OptionalPresent, NeverCallsTheFallbacks) {
    const Optional<std::string> name = std::string("a");
    EXPECT_TRUE(name.HasValue());
    EXPECT_EQ(name.Value(), "a");
    EXPECT_EQ(name.OrElse([]() -> std::string { throw Base::InvalidOperationException("called"); }), "a");
    EXPECT_EQ(name.OrThrow(), "a");
    EXPECT_EQ(static_cast<std::string>(name), "a");
}

TEST(OptionalEquality, AbsentIsNotAPresentDefault) {
    EXPECT_TRUE(Optional<int>().Equals(Optional<int>::Empty()));
    EXPECT_FALSE(Optional<int>().Equals(Optional<int>(0)));
    EXPECT_TRUE(Optional<int>(3) == Optional<int>(3));
    EXPECT_FALSE(Optional<int>(3) == Optional<int>(4));
    EXPECT_EQ(Optional<std::shared_ptr<int>>().GetHashCode(), 0u);
}

TEST(SupplierForms, ANamedSupplierStillMakesTheDefault) {
    const Supplier<int> named = [](const std::string& name) { return static_cast<int>(name.size()); };
    EXPECT_EQ(named.MakeDefault(), 0);
    EXPECT_EQ(named.MakeNamed("abc"), 3);
    const Supplier<int> plain = [] { return 7; };
    EXPECT_EQ(plain.MakeDefault(), 7);
    EXPECT_THROW(plain.MakeNamed("x"), Base::NullReferenceException);
    EXPECT_EQ(Supplier<std::string>().MakeDefault(), "");
    // One shared default function.
    EXPECT_EQ(&Supplier<int>::DefaultSupplier(), &Supplier<int>::DefaultSupplier());
}

}  // namespace OptionalTest
