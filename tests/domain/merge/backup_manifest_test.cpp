/*
 * Checks both directions of BackupManifest, reading JSON text into fields and writing the fields
 * back as text. The reading tests cover the defaults for absent or null keys, the truncation of
 * fractions and two kinds of error: Type for JSON of the wrong shape, Format for text the parser
 * rejects. The writing tests fix key order, indentation, escaping and the treatment of invalid
 * UTF-8. The remaining tests follow the dates: forMergedBackup derives them from a given instant
 * in UTC, and parsedLastModified turns the stored text back into an Instant or into nothing.
 */
#include "domain/merge/backup_manifest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/error.h"
#include "domain/merge/timestamps.h"
#include "support/time_zone.h"

namespace quorvel {
namespace {

using namespace std::chrono;

// Builds an expected Instant from calendar fields without going through the timestamp parser under
// test. sys_days counts days in UTC, so the machine's time zone has no influence, and a call with
// only a date means midnight.
Instant utc(int y, unsigned m, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return Instant(sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{mi} + seconds{s});
}

TEST(BackupManifest, EmptyObjectReadsAsTheDefaults) {
    const BackupManifest manifest = BackupManifest::fromJsonString("{}");
    EXPECT_EQ(manifest.name, "Unknown backup");
    EXPECT_EQ(manifest.creationDate, "");
    EXPECT_EQ(manifest.version, 1);
    EXPECT_EQ(manifest.type, 0);
    EXPECT_EQ(manifest.lastModifiedDate, "");
    EXPECT_EQ(manifest.deviceName, "Unknown device");
    EXPECT_EQ(manifest.databaseName, "userData.db");
    EXPECT_EQ(manifest.hash, "");
    EXPECT_EQ(manifest.schemaVersion, 14);
    // An empty lastModifiedDate is an ordinary state, not an error: it yields no value.
    EXPECT_FALSE(manifest.parsedLastModified().has_value());
}

// The nested keys of userDataBackup land in the same flat struct as the outer ones. Here hash and
// schemaVersion come before deviceName and lastModifiedDate, unlike the order toJsonString writes.
TEST(BackupManifest, ReadsARealManifestWhateverTheKeyOrder) {
    const BackupManifest manifest = BackupManifest::fromJsonString(
        R"({"name":"UserdataBackup_2024-11-04_iPad.jwlibrary","creationDate":"2024-11-04T13:59:15+0100",)"
        R"("version":1,"type":0,"userDataBackup":{"databaseName":"userData.db","hash":"9f86d0",)"
        R"("schemaVersion":14,"deviceName":"iPad","lastModifiedDate":"2024-11-04T13:59:01+0100"}})");
    EXPECT_EQ(manifest.name, "UserdataBackup_2024-11-04_iPad.jwlibrary");
    EXPECT_EQ(manifest.creationDate, "2024-11-04T13:59:15+0100");
    EXPECT_EQ(manifest.deviceName, "iPad");
    EXPECT_EQ(manifest.hash, "9f86d0");
    EXPECT_EQ(manifest.schemaVersion, 14);
    EXPECT_EQ(manifest.lastModifiedDate, "2024-11-04T13:59:01+0100");
    // The text field keeps its offset as written, while the parsed value is in UTC: 13:59:01 at
    // +0100 is 12:59:01.
    EXPECT_EQ(manifest.parsedLastModified(), utc(2024, 11, 4, 12, 59, 1));
}

// A null counts as an absent key, not as a wrong type, and unknown keys are skipped whatever they
// hold. Comparing whole manifests also catches a field that null has blanked, such as an empty
// name in place of "Unknown backup".
TEST(BackupManifest, NullAndUnknownKeysLeaveTheDefaults) {
    const BackupManifest manifest = BackupManifest::fromJsonString(
        R"({"name":null,"creationDate":null,"version":null,"type":null,"extra":[1,{"x":2}],)"
        R"("userDataBackup":{"hash":null,"schemaVersion":null,"deviceName":null,)"
        R"("lastModifiedDate":null,"databaseName":null,"somethingNew":true}})");
    EXPECT_EQ(manifest, BackupManifest());
    EXPECT_EQ(BackupManifest::fromJsonString(R"({"userDataBackup":null})"), BackupManifest());
    EXPECT_EQ(BackupManifest::fromJsonString(R"({"userDataBackup":{}})"), BackupManifest());
}

// json is the bare number text, pasted unquoted into the document. The expected value holds for
// version as well as schemaVersion.
struct NumberCase {
    const char* json;
    std::int64_t schemaVersion;
};

TEST(BackupManifest, NumbersWithAFractionAreTruncatedTowardZero) {
    // The negative row tells truncation from flooring: -13.9 has to give -13, where flooring would
    // give -14. 1.4e1 shows that a number written with an exponent is still accepted as the whole
    // number 14.
    const std::vector<NumberCase> cases{
        {"13.9", 13}, {"13", 13}, {"-13.9", -13}, {"0.5", 0}, {"1.4e1", 14}, {"16.0", 16},
    };
    for (const NumberCase& c : cases) {
        // Puts the same number at the top level and in the nested object, for instance
        // {"version":13.9,"userDataBackup":{"schemaVersion":13.9}}, so both levels must truncate
        // alike.
        const std::string text = std::string(R"({"version":)") + c.json +
                                 R"(,"userDataBackup":{"schemaVersion":)" + c.json + "}}";
        const BackupManifest manifest = BackupManifest::fromJsonString(text);
        EXPECT_EQ(manifest.schemaVersion, c.schemaVersion) << c.json;
        EXPECT_EQ(manifest.version, c.schemaVersion) << c.json;
    }
}

// json is a std::string, not a plain pointer, because one row assembles its text at run time.
struct BadCase {
    const char* name;
    std::string json;
    ErrorKind kind;
};

TEST(BackupManifest, WrongTypesAndInvalidJsonAreRefusedWithTheirKind) {
    // Valid JSON whose top level is not an object is a Type error, and that includes null, which
    // is accepted as the value of userDataBackup. Numbers too large for a double, whose limit is
    // about 1.8e308, count as Format even though their spelling is correct JSON. That holds for
    // 1e400 and for a plain integer of four hundred nines.
    const std::vector<BadCase> cases{
        {"name as number", R"({"name":5})", ErrorKind::Type},
        {"creationDate as object", R"({"creationDate":{}})", ErrorKind::Type},
        {"version as text", R"({"version":"1"})", ErrorKind::Type},
        {"type as boolean", R"({"type":false})", ErrorKind::Type},
        {"userDataBackup as array", R"({"userDataBackup":[]})", ErrorKind::Type},
        {"userDataBackup as text", R"({"userDataBackup":"x"})", ErrorKind::Type},
        {"hash as number", R"({"userDataBackup":{"hash":1}})", ErrorKind::Type},
        {"deviceName as array", R"({"userDataBackup":{"deviceName":["iPad"]}})", ErrorKind::Type},
        {"lastModifiedDate as number", R"({"userDataBackup":{"lastModifiedDate":20241104}})",
         ErrorKind::Type},
        {"schemaVersion as text", R"({"userDataBackup":{"schemaVersion":"14"}})", ErrorKind::Type},
        {"top level array", R"([{"name":"x"}])", ErrorKind::Type},
        {"top level text", R"("manifest")", ErrorKind::Type},
        {"top level number", "14", ErrorKind::Type},
        {"top level null", "null", ErrorKind::Type},
        {"empty text", "", ErrorKind::Format},
        {"truncated object", R"({"name":"x")", ErrorKind::Format},
        {"trailing comma", R"({"name":"x",})", ErrorKind::Format},
        {"not JSON", "name=x", ErrorKind::Format},
        {"two values", "{} {}", ErrorKind::Format},
        {"invalid UTF-8 in a text", "{\"name\":\"\xff\"}", ErrorKind::Format},
        {"a number beyond a double", R"({"version":1e400})", ErrorKind::Format},
        {"a negative number beyond a double", R"({"userDataBackup":{"schemaVersion":-1e400}})",
         ErrorKind::Format},
        {"four hundred digits", "{\"type\":" + std::string(400, '9') + "}", ErrorKind::Format},
    };
    for (const BadCase& c : cases) {
        // A missing error is recorded and the loop goes on to the next case. Only QuorvelError is
        // caught, so an exception of another type would leave the loop and fail the test there.
        try {
            BackupManifest::fromJsonString(c.json);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const QuorvelError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.name << ": " << error.describe();
            EXPECT_FALSE(error.message().empty()) << c.name;
            // rfind with position 0 can match only at the very start, so a result of 0 means that
            // the message begins with the prefix for its kind.
            EXPECT_EQ(error.message().rfind(
                          c.kind == ErrorKind::Type ? "Manifest" : "Invalid manifest JSON: ", 0),
                      0u)
                << c.name << ": " << error.describe();
        }
    }
}

TEST(BackupManifest, PrettyFormHasTheFixedKeyOrderAndIndentation) {
    BackupManifest manifest;
    manifest.name = "Quorvel_merged_2031-03-07";
    manifest.creationDate = "2031-03-07";
    manifest.version = 1;
    manifest.type = 0;
    manifest.lastModifiedDate = "2031-03-07T09:05:02Z";
    manifest.deviceName = "Quorvel";
    manifest.databaseName = "userData.db";
    manifest.hash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    manifest.schemaVersion = 14;
    // The comparison is exact: two spaces per level, numbers without quotes, and no newline after
    // the last brace.
    EXPECT_EQ(manifest.toJsonString(),
              "{\n"
              "  \"name\": \"Quorvel_merged_2031-03-07\",\n"
              "  \"creationDate\": \"2031-03-07\",\n"
              "  \"version\": 1,\n"
              "  \"type\": 0,\n"
              "  \"userDataBackup\": {\n"
              "    \"lastModifiedDate\": \"2031-03-07T09:05:02Z\",\n"
              "    \"deviceName\": \"Quorvel\",\n"
              "    \"databaseName\": \"userData.db\",\n"
              "    \"hash\": "
              "\"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\",\n"
              "    \"schemaVersion\": 14\n"
              "  }\n"
              "}");
}

TEST(BackupManifest, PrettyFormEscapesOnlyWhatJsonRequires) {
    BackupManifest manifest;
    // The NUL characters are appended one by one because a string literal passed as a pointer
    // would end at the first of them. The last one checks that a trailing NUL survives. Control
    // characters below 0x20 must be escaped, while the slash and 0x7f must come out unchanged.
    manifest.name =
        std::string("q\"b\\s/\b\f\n\r\t") + '\x01' + '\x1f' + '\x7f' + '\0' + "end" + '\0';
    manifest.deviceName = "Jürgen’s iPad 📖";
    manifest.version = -3;
    // This is 2^53 + 1, the first whole number a double cannot hold. Passing it through a double
    // would give 9007199254740992, so writing it and reading it back must both keep it an integer,
    // even though fractions are accepted on input.
    manifest.type = 9007199254740993;
    manifest.hash = "caf\u00e9";
    const std::string expected = std::string(
                                     "{\n"
                                     "  \"name\": \"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001f") +
                                 '\x7f' +
                                 "\\u0000end\\u0000\",\n"
                                 "  \"creationDate\": \"\",\n"
                                 "  \"version\": -3,\n"
                                 "  \"type\": 9007199254740993,\n"
                                 "  \"userDataBackup\": {\n"
                                 "    \"lastModifiedDate\": \"\",\n"
                                 "    \"deviceName\": \"Jürgen’s iPad 📖\",\n"
                                 "    \"databaseName\": \"userData.db\",\n"
                                 "    \"hash\": \"café\",\n"
                                 "    \"schemaVersion\": 14\n"
                                 "  }\n"
                                 "}";
    const std::string json = manifest.toJsonString();
    EXPECT_EQ(json, expected);
    // And it reads back as it was.
    EXPECT_EQ(BackupManifest::fromJsonString(json), manifest);
}

TEST(BackupManifest, InvalidUtf8IsWrittenAsReplacementCharacters) {
    BackupManifest manifest;
    // Neither 0xff nor 0xfe can occur in valid UTF-8, and each becomes its own U+FFFD, the bytes
    // EF BF BD. Writing therefore succeeds, and the result can be read back, which raw invalid
    // bytes would prevent since fromJsonString refuses them. The original bytes are lost.
    manifest.deviceName = "PC \xff\xfe";
    const std::string json = manifest.toJsonString();
    EXPECT_NE(json.find("\"deviceName\": \"PC \xEF\xBF\xBD\xEF\xBF\xBD\","), std::string::npos)
        << json;
    EXPECT_EQ(BackupManifest::fromJsonString(json).deviceName, "PC \uFFFD\uFFFD");
}

TEST(BackupManifest, ForMergedBackupIsDatedByTheGivenTimeInUtc) {
    // The 999 milliseconds must be dropped, not rounded: 09:05:02.999 is written as 09:05:02Z, not
    // 09:05:03Z.
    const auto now =
        sys_days{year{2031} / March / 7} + hours{9} + minutes{5} + seconds{2} + milliseconds{999};
    const BackupManifest manifest =
        BackupManifest::forMergedBackup("abc123", "Living room PC", "Quorvel_merged_2031-03-07", 16,
                                        time_point_cast<system_clock::duration>(now));
    EXPECT_EQ(manifest.creationDate, "2031-03-07");
    EXPECT_EQ(manifest.lastModifiedDate, "2031-03-07T09:05:02Z");
    EXPECT_EQ(manifest.version, 1);
    EXPECT_EQ(manifest.type, 0);
    EXPECT_EQ(manifest.databaseName, "userData.db");
    EXPECT_EQ(manifest.hash, "abc123");
    EXPECT_EQ(manifest.deviceName, "Living room PC");
    EXPECT_EQ(manifest.name, "Quorvel_merged_2031-03-07");
    // 16 differs from the default of 14, so an argument that was ignored would show up here.
    EXPECT_EQ(manifest.schemaVersion, 16);
    EXPECT_EQ(manifest.parsedLastModified(), utc(2031, 3, 7, 9, 5, 2));
}

TEST(BackupManifest, ForMergedBackupUsesTheUtcDateNotTheLocalOne) {
    // Where the machine's own zone is UTC, the local and the UTC date agree, and the test would
    // pass whichever one was used. It needs a forced zone to mean anything.
    if (!test::ScopedTimeZone::supported()) {
        GTEST_SKIP() << "The local time zone cannot be fixed on this platform";
    }
    const test::ScopedTimeZone berlin(test::kBerlinTimeZone);
    // Berlin is one hour ahead of UTC in early March, so this instant is already 00:30 on 7 March
    // there. A date taken from local time would read 2031-03-07.
    const auto now = sys_days{year{2031} / March / 6} + hours{23} + minutes{30};
    const BackupManifest manifest = BackupManifest::forMergedBackup(
        "", "d", "n", 14, time_point_cast<system_clock::duration>(now));
    EXPECT_EQ(manifest.creationDate, "2031-03-06");
    EXPECT_EQ(manifest.lastModifiedDate, "2031-03-06T23:30:00Z");
}

struct LastModifiedCase {
    const char* text;
    std::optional<Instant> expected;
};

TEST(BackupManifest, ParsedLastModifiedReadsTheFormsBackupsWrite) {
    // The offset may be written with or without a colon, or as Z. The last row is a valid
    // timestamp followed by a space: the whole text has to match, and nothing is trimmed.
    const std::vector<LastModifiedCase> cases{
        {"2024-11-04T13:59:01+0100", utc(2024, 11, 4, 12, 59, 1)},
        {"2024-11-04T13:59:01+00:00", utc(2024, 11, 4, 13, 59, 1)},
        {"2024-11-04T13:59:01Z", utc(2024, 11, 4, 13, 59, 1)},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"2024-11-04T13:59:01+01:00 ", std::nullopt},
    };
    for (const LastModifiedCase& c : cases) {
        BackupManifest manifest;
        manifest.lastModifiedDate = c.text;
        // Text that cannot be read gives an empty optional, not an exception, so a manifest with a
        // bad date can still be used for its other fields.
        EXPECT_EQ(manifest.parsedLastModified(), c.expected) << "lastModifiedDate: " << c.text;
    }
}

}  // namespace
}  // namespace quorvel
