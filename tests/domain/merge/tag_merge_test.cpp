#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/merge/merger_harness.h"

namespace quorvel::test {
namespace {

using detail::IdMap;
using sqlite::Value;

std::string tags(const std::string& values) {
    return "INSERT INTO Tag (TagId, Type, Name) VALUES " + values + ";";
}

TEST(TagMerge, SameTypeAndNameIsOneTagAnythingElseIsAnother) {
    // The real schema seeds "Favorite" (type 0) as tag 1.
    MergerHarness harness(
        BackupBuilder(Schema::Real14).sql(tags("(2, 1, 'Study'), (5, 1, 'Family')")));
    auto& source = harness.addSource(
        BackupBuilder(Schema::Real14)
            .sql(tags("(2, 1, 'Family'), (3, 2, 'Study'), (4, 1, 'study'), (6, 1, 'Study')")));
    auto& merger = harness.loadMerger(detail::makeTagMerger());

    const IdMap map = harness.inTransaction([&] { return harness.merge(merger, source).tags; });

    EXPECT_EQ(map, (IdMap{{1, 1}, {2, 5}, {3, 6}, {4, 7}, {6, 2}}));
    EXPECT_EQ(*harness.report.find("Tag"), (TableCounts{2, 0, 3}));
    EXPECT_EQ(
        column(harness.db(), "SELECT Type || ':' || Name FROM Tag WHERE TagId > 5 ORDER BY TagId;"),
        (std::vector<Value>{"2:Study", "1:study"}));
    harness.expectConsistent();
}

}  // namespace
}  // namespace quorvel::test
