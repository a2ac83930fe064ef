#include "domain/merge/provenance.h"

#include <algorithm>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "domain/merge/backup_manifest.h"
#include "infrastructure/archive/jwlibrary_archive.h"
#include "infrastructure/crypto/crypto.h"
#include "infrastructure/platform/leftovers.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kFormat = 2;
constexpr std::string_view kSuffix = ".json";
constexpr std::size_t kDigitsPerDigest = 16;

// The JSON names of the kinds, in DeletionKind's order.
constexpr std::array<const char*, 5> kKindNames = {"notes", "highlights", "bookmarks",
                                                   "inputFields", "tagAssignments"};

bool isHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

// The digests of one kind as one text, 16 hex digits each: a fraction of the size of a list.
std::string digestsText(const std::vector<std::uint64_t>& digests) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(digests.size() * kDigitsPerDigest, '0');
    for (std::size_t i = 0; i < digests.size(); ++i) {
        for (std::size_t d = 0; d < kDigitsPerDigest; ++d)
            text[i * kDigitsPerDigest + d] = kDigits[(digests[i] >> (60 - 4 * d)) & 0xF];
    }
    return text;
}

std::uint64_t digestAt(std::string_view digits) {
    std::uint64_t digest = 0;
    for (std::size_t d = 0; d < kDigitsPerDigest; ++d) {
        const char c = digits[d];
        digest = (digest << 4) | static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return digest;
}

[[noreturn]] void malformed(const std::string& what) {
    throw QuorvelError(ErrorKind::Format, "Invalid merge provenance: " + what);
}

// A text of whole digests, or a format error.
const std::string& digitsOf(const Json& object, const char* name, std::size_t digestsEach) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        malformed(std::string("no \"") + name + "\".");
    const std::string& digits = found->get_ref<const std::string&>();
    if (digits.size() % (kDigitsPerDigest * digestsEach) != 0 || !isHex(digits))
        malformed("a record's digest is malformed.");
    return digits;
}

bool isDatabaseHash(std::string_view text) {
    return text.size() == 64 && isHex(text);
}


std::string textAt(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        malformed(std::string("no text \"") + name + "\".");
    return found->get<std::string>();
}

}  // namespace

std::uint64_t identityDigest(std::string_view identity) {
    const Sha256Digest digest = sha256(identity);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i)
        value = (value << 8) | digest[i];
    return value;
}

std::size_t BroughtRecords::total() const {
    std::size_t sum = 0;
    for (const auto& ofKind : keys)
        sum += ofKind.size();
    for (const auto& ofKind : updated)
        sum += ofKind.size();
    return sum;
}

std::string MergeProvenance::toJsonString() const {
    Json root = Json::object();
    root["format"] = kFormat;
    root["database"] = database;
    root["time"] = time;
    root["since"] = since;
    Json freshRecords = Json::object();
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind)
        freshRecords[kKindNames[kind]] = digestsText(fresh[kind]);
    root["fresh"] = std::move(freshRecords);
    Json list = Json::array();
    for (const BroughtRecords& input : inputs) {
        Json entry = Json::object();
        entry["backup"] = input.backup;
        entry["device"] = input.device;
        Json brought = Json::object();
        for (std::size_t kind = 0; kind < kKindNames.size(); ++kind)
            brought[kKindNames[kind]] = digestsText(input.keys[kind]);
        entry["brought"] = std::move(brought);
        // Each record updated as its identity's digest followed by its version's.
        Json updated = Json::object();
        for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
            std::vector<std::uint64_t> pairs;
            for (const UpdatedRecord& record : input.updated[kind]) {
                pairs.push_back(record.identity);
                pairs.push_back(record.version);
            }
            updated[kKindNames[kind]] = digestsText(pairs);
        }
        entry["updated"] = std::move(updated);
        list.push_back(std::move(entry));
    }
    root["inputs"] = std::move(list);
    // Names come from the inputs' file names and manifests, which need not be valid UTF-8.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

MergeProvenance MergeProvenance::fromJsonString(std::string_view text) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception&) {
        malformed("not JSON.");
    }
    if (!root.is_object())
        malformed("not an object.");
    const auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer() || format->get<int>() != kFormat)
        malformed("unknown format.");
    MergeProvenance provenance;
    provenance.database = textAt(root, "database");
    if (!isDatabaseHash(provenance.database))
        malformed("the database hash is not a SHA-256.");
    provenance.time = textAt(root, "time");
    provenance.since = textAt(root, "since");
    if (!provenance.since.empty() && !isDatabaseHash(provenance.since))
        malformed("the hash of the merge it was made since is not a SHA-256.");
    const auto freshRecords = root.find("fresh");
    if (freshRecords == root.end() || !freshRecords->is_object())
        malformed("no fresh records.");
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
        const std::string& keys = digitsOf(*freshRecords, kKindNames[kind], 1);
        for (std::size_t at = 0; at < keys.size(); at += kDigitsPerDigest)
            provenance.fresh[kind].push_back(digestAt(std::string_view(keys).substr(at)));
    }
    const auto inputs = root.find("inputs");
    if (inputs == root.end() || !inputs->is_array())
        malformed("no inputs.");
    for (const Json& entry : *inputs) {
        if (!entry.is_object())
            malformed("an input is not an object.");
        BroughtRecords input;
        input.backup = textAt(entry, "backup");
        input.device = textAt(entry, "device");
        const auto brought = entry.find("brought");
        if (brought == entry.end() || !brought->is_object())
            malformed("an input has no records brought.");
        const auto updated = entry.find("updated");
        if (updated == entry.end() || !updated->is_object())
            malformed("an input has no records updated.");
        for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
            const std::string& keys = digitsOf(*brought, kKindNames[kind], 1);
            for (std::size_t at = 0; at < keys.size(); at += kDigitsPerDigest)
                input.keys[kind].push_back(digestAt(std::string_view(keys).substr(at)));
            const std::string& pairs = digitsOf(*updated, kKindNames[kind], 2);
            for (std::size_t at = 0; at < pairs.size(); at += 2 * kDigitsPerDigest) {
                input.updated[kind].push_back(
                    {digestAt(std::string_view(pairs).substr(at)),
                     digestAt(std::string_view(pairs).substr(at + kDigitsPerDigest))});
            }
        }
        provenance.inputs.push_back(std::move(input));
    }
    return provenance;
}

void ProvenanceStore::keep(const MergeProvenance& provenance) {
    if (!isDatabaseHash(provenance.database)) {
        throw QuorvelError(ErrorKind::Argument,
                           "A merge provenance needs its database's SHA-256.");
    }
    createDirectories(_folder);
    const fs::path target = _folder / (provenance.database + std::string(kSuffix));
    const fs::path pending = _folder / (".keeping-" + provenance.database + std::string(kSuffix));
    try {
        writeWholeFile(pending, provenance.toJsonString());
        renameFile(pending, target);
    } catch (...) {
        removeAllNoThrow(pending);
        throw;
    }
    // The newest kKept stay, by their files' times: the one just kept and the kKept - 1 newest
    // of the others.
    std::vector<std::pair<Instant, fs::path>> kept;
    for (const fs::path& file : listRegularFiles(_folder)) {
        const std::string name = fileNameUtf8(file);
        if (name.size() == 64 + kSuffix.size() && name.ends_with(kSuffix) &&
            isDatabaseHash(std::string_view(name).substr(0, 64)) && file != target) {
            kept.emplace_back(lastWriteTime(file), file);
        }
    }
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = kKept > 0 ? kKept - 1 : 0; i < kept.size(); ++i)
        removeFileIfPresent(kept[i].second);
}

std::optional<MergeProvenance> ProvenanceStore::find(std::string_view databaseHash) const {
    if (!isDatabaseHash(databaseHash))
        return std::nullopt;
    const fs::path file = _folder / (std::string(databaseHash) + std::string(kSuffix));
    try {
        if (!isRegularFile(file))
            return std::nullopt;
        MergeProvenance provenance = MergeProvenance::fromJsonString(readWholeFile(file));
        if (provenance.database != databaseHash)
            return std::nullopt;
        return provenance;
    } catch (const QuorvelError&) {
        // What cannot be read proves nothing, which keeps every record.
        return std::nullopt;
    }
}

std::vector<MergeProvenance> ProvenanceStore::before(const MergeProvenance& last) const {
    std::vector<MergeProvenance> line;
    std::set<std::string> seen = {last.database};
    std::string since = last.since;
    // No more are kept than kKept; a hash met twice would be a loop.
    while (!since.empty() && line.size() < kKept && seen.insert(since).second) {
        std::optional<MergeProvenance> found = find(since);
        if (!found)
            break;
        since = found->since;
        line.push_back(std::move(*found));
    }
    return line;
}

bool ProvenanceStore::knows(const fs::path& backup) const {
    try {
        const std::shared_ptr<const ArchiveInput> input = ArchiveInput::open(backup);
        if (!input->files().contains("manifest.json"))
            return false;
        const OwnedFolder scratch = OwnedFolder::create(
            temporaryFolder(), LeftoverKind::CheckFolder, OwnedFolder::AtEnd::Remove);
        input->extract(scratch.path(),
                       [](const std::string& name) { return name == "manifest.json"; });
        const BackupManifest manifest =
            BackupManifest::fromJsonString(readWholeFile(scratch.path() / "manifest.json"));
        return find(manifest.hash).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

void ProvenanceStore::forget() {
    std::error_code error;
    fs::remove_all(_folder, error);
    if (error) {
        throw QuorvelError(ErrorKind::FileSystem,
                           "Cannot delete " + pathToUtf8(_folder) + ": " + error.message());
    }
}

}  // namespace quorvel
