/*
 * Checks that a type's name comes out as C++ source spells it, and that text which is no mangled
 * name is returned unchanged, null giving an empty string.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/base/Demangle.h"

namespace DemangleProbe {
template <class T>
struct Box {};
}  // namespace DemangleProbe

TEST(Demangle, TypesReadAsWrittenInCode) {
    EXPECT_EQ(Base::DemangledName(typeid(std::runtime_error)), "std::runtime_error");
    EXPECT_EQ(Base::DemangledName(typeid(DemangleProbe::Box<int>)), "DemangleProbe::Box<int>");
}

TEST(Demangle, NamesThatDoNotDemangleStayAsTheyAre) {
    EXPECT_EQ(Base::Demangle("main"), "main");
    EXPECT_EQ(Base::Demangle(nullptr), "");
}
