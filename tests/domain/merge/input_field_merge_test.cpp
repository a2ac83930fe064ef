#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "domain/merge/merger_fixture.h"
#include "domain/merge/internal/table_merger.h"

namespace quorvel::test {
namespace {

using detail::IdMap;

// Locations 1..12 exist on both sides and map to themselves; source location 13 is not mapped.
constexpr std::int64_t kUnmappedLocation = 13;

IdMap sameLocations() {
    IdMap map;
    for (std::int64_t id = 1; id <= 12; ++id)
        map[id] = id;
    return map;
}

// The maps the location merger leaves, for the mergers after it.
detail::SourceMaps withLocations(IdMap locations) {
    detail::SourceMaps maps;
    maps.locations = std::move(locations);
    return maps;
}

struct Field {
    std::int64_t location;
    std::string textTag;
    std::string value;
    auto operator<=>(const Field&) const = default;
};

BackupBuilder withFields(Schema schema, const std::vector<Field>& fields) {
    BackupBuilder builder(schema);
    addDocumentLocations(builder, 1, 12);
    for (const Field& field : fields) {
        builder.row(
            "InputField",
            {{"LocationId", field.location}, {"TextTag", field.textTag}, {"Value", field.value}});
    }
    return builder;
}

std::set<Field> fieldsOf(sqlite::Database& db) {
    std::set<Field> fields;
    for (const auto& row : db.query("SELECT LocationId, TextTag, Value FROM InputField;")) {
        fields.insert({row["LocationId"].integer(), row["TextTag"].text(), row["Value"].text()});
    }
    return fields;
}

struct FieldCase {
    std::string name;
    std::vector<Field> destination;
    std::vector<Field> source;
    std::vector<Field> added;
    std::int64_t skipped;
};

TEST(InputFieldMerge, FieldsAddedOrKept) {
    const std::vector<FieldCase> cases = {
        {"NewFieldIsAdded", {}, {{2, "tt12", "yes"}}, {{2, "tt12", "yes"}}, 0},
        {"PresentFieldKeepsTheDestinationValue",
         {{2, "tt12", "mine"}},
         {{2, "tt12", "theirs"}},
         {},
         1},
        {"SameTagInAnotherLocationIsAdded",
         {{2, "tt12", "mine"}},
         {{3, "tt12", "theirs"}},
         {{3, "tt12", "theirs"}},
         0},
        {"OtherTagInSameLocationIsAdded",
         {{2, "tt12", "mine"}},
         {{2, "tt13", "x"}},
         {{2, "tt13", "x"}},
         0},
        {"UnmappedLocationIsSkipped", {}, {{kUnmappedLocation, "tt1", "x"}}, {}, 1},
    };
    for (const Schema schema : {Schema::Real13, Schema::Real14, Schema::Real16}) {
        for (const FieldCase& c : cases) {
            SCOPED_TRACE(c.name + " on the " + schemaName(schema) + " schema");
            BackupBuilder sourceBuilder = withFields(schema, {});
            addDocumentLocations(sourceBuilder, kUnmappedLocation, kUnmappedLocation);
            for (const Field& field : c.source) {
                sourceBuilder.row("InputField", {{"LocationId", field.location},
                                                 {"TextTag", field.textTag},
                                                 {"Value", field.value}});
            }
            MergerFixture f;
            f.open(withFields(schema, c.destination), sourceBuilder);

            f.merge(f.loadMerger(detail::makeInputFieldMerger()), withLocations(sameLocations()));

            std::set<Field> expected(c.destination.begin(), c.destination.end());
            expected.insert(c.added.begin(), c.added.end());
            EXPECT_EQ(fieldsOf(f.destination), expected);
            EXPECT_EQ(countsOf(f.report, "InputField"),
                      (TableCounts{static_cast<std::int64_t>(c.added.size()), 0, c.skipped}));
            f.expectSoundDatabase();
        }
    }
}

TEST(InputFieldMerge, TwoSourceLocationsOntoOneDestinationLocationAddOnce) {
    // Two source locations that the location merge folded into one give the same key.
    MergerFixture f;
    f.open(withFields(Schema::Real16, {}),
           withFields(Schema::Real16, {{2, "tt1", "first"}, {3, "tt1", "second"}}));
    f.merge(f.loadMerger(detail::makeInputFieldMerger()), withLocations({{2, 5}, {3, 5}}));
    EXPECT_EQ(fieldsOf(f.destination), (std::set<Field>{{5, "tt1", "first"}}));
    EXPECT_EQ(countsOf(f.report, "InputField"), (TableCounts{1, 0, 1}));
}

TEST(InputFieldMerge, MissingTableOnEitherSideLeavesTheReportAlone) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"SourceWithoutTable", "", "DROP TABLE InputField;"},
        {"DestinationWithoutTable", "DROP TABLE InputField;", ""},
    };
    for (const auto& [name, destinationSql, sourceSql] : cases) {
        SCOPED_TRACE(name);
        MergerFixture f;
        f.open(BackupBuilder(Schema::Minimal).sql(destinationSql),
               BackupBuilder(Schema::Minimal)
                   .sql(sourceSql.empty() ? "INSERT INTO InputField (LocationId, TextTag, Value) "
                                            "VALUES (1, 'a', 'b');"
                                          : sourceSql));
        f.merge(f.loadMerger(detail::makeInputFieldMerger()), withLocations({{1, 1}}));
        EXPECT_EQ(f.report.find("InputField"), nullptr);
        EXPECT_TRUE(f.report.warnings.empty());
    }
}

}  // namespace
}  // namespace quorvel::test
