/*
 * Turns manifest JSON into a BackupManifest and back, and builds the manifest for a merged backup.
 * Reading parses the text, requires an object at the root, then copies known keys one by one
 * through two helpers that share one policy: a missing or null key leaves the field as it was, and
 * a wrong type throws a QuorvelError naming the key. Unknown keys are ignored, so they do not
 * survive a read followed by a write. Dates stay plain text in the manifest and are parsed only on
 * request.
 */
#include "domain/merge/backup_manifest.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "domain/merge/timestamps.h"

namespace quorvel {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void typeError(std::string_view key, const Json& value, std::string_view expected) {
    throw QuorvelError(ErrorKind::Type, "Manifest key \"" + std::string(key) + "\" must be " +
                                            std::string(expected) + ", not " +
                                            std::string(value.type_name()) + ".");
}

void readText(const Json& object, std::string_view key, std::string& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return;
    }
    if (!it->is_string()) {
        typeError(key, *it, "a string");
    }
    field = it->get<std::string>();
}

// Fills `field` from any JSON number, clamping to the 64-bit range instead of failing, so an
// oversized value cannot make a manifest unreadable.
void readInteger(const Json& object, std::string_view key, std::int64_t& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return;
    }
    // The library's is_number_integer() is also true for unsigned values, and its parser stores
    // non-negative integers as unsigned. So -5 is read here, while 5 goes to the next branch.
    if (it->is_number_integer() && !it->is_number_unsigned()) {
        field = it->get<std::int64_t>();
    } else if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        // Compared while still unsigned, since a cast first could turn a large value negative:
        // 9223372036854775808 becomes 9223372036854775807.
        field = value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                    ? std::numeric_limits<std::int64_t>::max()
                    : static_cast<std::int64_t>(value);
    } else if (it->is_number_float()) {
        // The fraction is dropped toward zero, so 14.9 gives 14 and -2.7 gives -2. Integers too
        // long for 64 bits also arrive here, as the parser stores them as doubles.
        const double value = std::trunc(it->get<double>());
        // Slightly below 2^63 (about 9.223e18), because casting a double outside the target range
        // is undefined. Values from 9.2e18 up therefore become the maximum, even those that would
        // just fit.
        constexpr double kLimit = 9.2e18;
        field = value >= kLimit    ? std::numeric_limits<std::int64_t>::max()
                : value <= -kLimit ? std::numeric_limits<std::int64_t>::min()
                                   : static_cast<std::int64_t>(value);
    } else {
        typeError(key, *it, "a number");
    }
}

}  // namespace

BackupManifest BackupManifest::fromJsonString(std::string_view text) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        throw QuorvelError(ErrorKind::Format,
                           std::string("Invalid manifest JSON: ") + error.what());
    } catch (const Json::out_of_range&) {
        // A number beyond what a double holds ("1e400", hundreds of digits); the library's own
        // message would reach the user with none of our words.
        throw QuorvelError(ErrorKind::Format,
                           "Invalid manifest JSON: a number is too large to be read.");
    }
    if (!root.is_object()) {
        throw QuorvelError(ErrorKind::Type, "Manifest must be a JSON object, not " +
                                                std::string(root.type_name()) + ".");
    }
    BackupManifest manifest;
    readText(root, "name", manifest.name);
    readText(root, "creationDate", manifest.creationDate);
    readInteger(root, "version", manifest.version);
    readInteger(root, "type", manifest.type);

    // Without this object, or with null, the five fields below keep their defaults and the
    // manifest still loads.
    const auto backup = root.find("userDataBackup");
    if (backup != root.end() && !backup->is_null()) {
        if (!backup->is_object()) {
            typeError("userDataBackup", *backup, "an object");
        }
        readText(*backup, "lastModifiedDate", manifest.lastModifiedDate);
        readText(*backup, "deviceName", manifest.deviceName);
        readText(*backup, "databaseName", manifest.databaseName);
        readText(*backup, "hash", manifest.hash);
        readInteger(*backup, "schemaVersion", manifest.schemaVersion);
    }
    return manifest;
}

// Both dates come from the same `now`, so they describe one moment in two formats.
BackupManifest BackupManifest::forMergedBackup(std::string hash, std::string deviceName,
                                               std::string name, std::int64_t schemaVersion,
                                               std::chrono::system_clock::time_point now) {
    BackupManifest manifest;
    manifest.name = std::move(name);
    manifest.creationDate = formatUtcDate(now);
    manifest.lastModifiedDate = formatUtcSeconds(now);
    manifest.version = 1;
    manifest.type = 0;
    manifest.deviceName = std::move(deviceName);
    manifest.databaseName = "userData.db";
    manifest.hash = std::move(hash);
    manifest.schemaVersion = schemaVersion;
    return manifest;
}

std::string BackupManifest::toJsonString() const {
    // ordered_json writes keys in insertion order, so the order of these assignments is the order
    // in the output.
    Json backup = Json::object();
    backup["lastModifiedDate"] = lastModifiedDate;
    backup["deviceName"] = deviceName;
    backup["databaseName"] = databaseName;
    backup["hash"] = hash;
    backup["schemaVersion"] = schemaVersion;

    Json root = Json::object();
    root["name"] = name;
    root["creationDate"] = creationDate;
    root["version"] = version;
    root["type"] = type;
    root["userDataBackup"] = std::move(backup);
    // Invalid UTF-8 in a text (a file name from a foreign system) is replaced rather than
    // failing the whole merge at its last step.
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

// An empty date, as left by a manifest without one, yields no value and never reaches the parser.
std::optional<Instant> BackupManifest::parsedLastModified() const {
    if (lastModifiedDate.empty()) {
        return std::nullopt;
    }
    return parseTimestamp(lastModifiedDate);
}

}  // namespace quorvel
