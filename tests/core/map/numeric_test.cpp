#include "core/map/numeric.h"

#include <gtest/gtest.h>

TEST(Numeric, Placeholder) { EXPECT_EQ(mv::IntSqrt(16), 4u); }
