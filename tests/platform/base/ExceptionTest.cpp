/*
 * An exception reports its type name and the parameter it was given; one built without arguments
 * has a default message.
 */
#include <gtest/gtest.h>

#include "platform/base/Exception.h"

TEST(Exception, KindsCarryTheirNamesAndDefaultMessages) {
    Base::ArgumentNullException e("value");
    EXPECT_EQ(e.TypeName(), "ArgumentNullException");
    EXPECT_EQ(e.ParamName(), "value");
    EXPECT_STREQ(Base::InvalidCastException().what(), "Specified cast is not valid.");
}
