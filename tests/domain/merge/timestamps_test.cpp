#include "domain/merge/timestamps.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Timestamps, Placeholder) { EXPECT_TRUE(parseTimestamp("2024-11-04T14:49:33Z").has_value()); }

}  // namespace
}  // namespace quorvel
