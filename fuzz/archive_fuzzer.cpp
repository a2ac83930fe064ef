// JwLibraryArchive::extract on any bytes: it extracts or fails with a QuorvelError, writes only
// plain files directly inside the destination (entry folders dropped, no ".." or separators
// left in a name), returns exactly the files it wrote and leaves the archive as it was.
// An archive that extracts is also packed anew from its own entries, as a merge passes media
// on: that succeeds, and the packed archive extracts to the same files. The one refusal allowed
// is a DEFLATE stream that gives its CRC but does not end within its data: the reader takes it,
// but it would pass into the output as it is, so packing fails naming the entry.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/error.h"
#include "fuzz_check.h"
#include "fuzz_files.h"
#include "infrastructure/archive/jwlibrary_archive.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using quorvel::QuorvelError;
using quorvel::fuzz::fail;
using quorvel::fuzz::require;
using quorvel::fuzz::requireNames;

constexpr const char* kInputName = "input.jwlibrary";
constexpr const char* kParentName = "parent";
constexpr const char* kDestinationName = "dest";

// One folder for the whole process, deleted when it exits: the input file and, one level
// down, the destination's parent, so that an entry that climbs one or two levels out of the
// destination lands where the checks look.
const quorvel::test::TempDir& root() {
    static const quorvel::test::TempDir folder;
    return folder;
}

void checkDestination(const fs::path& destination) {
    std::error_code error;
    for (fs::directory_iterator it(destination, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(error) || it->is_symlink(error)) {
            fail("the destination holds something that is no plain file: \"" + name + "\"");
        }
        if (name == "." || name == ".." || name.find('\\') != std::string::npos) {
            fail("a file's name keeps a folder step: \"" + name + "\"");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fs::path input = root() / kInputName;
    const fs::path parent = root() / kParentName;
    const fs::path destination = parent / kDestinationName;
    quorvel::fuzz::writeBytes(input, bytes);
    fs::create_directory(parent);

    bool extracted = false;
    std::vector<fs::path> written;
    try {
        written = quorvel::JwLibraryArchive().extract(input, destination);
        extracted = true;
        quorvel::fuzz::note("extracted " + std::to_string(written.size()) + " file(s)");
    } catch (const QuorvelError& error) {
        require(!error.message().empty(), "a refused archive says why");
        quorvel::fuzz::note("refused: " + error.describe());
    }

    // Nothing lands outside the destination, on success and on failure alike.
    requireNames(root().path(), {kInputName, kParentName}, "nothing is written beside the input");
    if (extracted) {
        requireNames(parent, {kDestinationName}, "nothing is written beside the destination");
    } else {
        quorvel::fuzz::requireWithin(parent, {kDestinationName},
                                     "nothing is written beside the destination");
    }
    checkDestination(destination);

    if (extracted) {
        require(!written.empty(), "an extraction yields at least one file");
        const fs::path canonicalDestination = fs::canonical(destination);
        std::set<std::string> returned;
        for (const fs::path& file : written) {
            if (file.parent_path() != canonicalDestination) {
                fail("a returned path is not directly inside the destination: " + file.string());
            }
            require(fs::is_regular_file(fs::symlink_status(file)), "a returned path is a file");
            returned.insert(file.filename().string());
        }
        requireNames(destination, returned, "the destination holds exactly the returned files");
    }
    require(quorvel::fuzz::readBytes(input) == bytes, "extracting leaves the archive unchanged");

    if (extracted) {
        const fs::path repacked = root() / "repacked.jwlibrary";
        const fs::path back = parent / "back";
        bool packed = false;
        try {
            const auto archive = quorvel::ArchiveInput::open(input);
            std::vector<quorvel::PackEntry> entries;
            for (const auto& [name, member] : archive->files())
                entries.push_back({name, {}, archive, name});
            quorvel::JwLibraryArchive().pack(entries, repacked);
            quorvel::JwLibraryArchive().extract(repacked, back);
            packed = true;
        } catch (const QuorvelError& error) {
            if (error.describe().rfind("FormatError: Compressed data invalid (entry ", 0) != 0)
                fail("an archive that extracts must pack anew: " + error.describe());
            quorvel::fuzz::note("not packed anew: " + error.describe());
            requireNames(root().path(), {kInputName, kParentName},
                         "a refused packing leaves nothing behind");
        }
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(destination)) {
            if (!packed)
                break;
            const std::string name = entry.path().filename().string();
            names.insert(name);
            if (quorvel::fuzz::readBytes(back / name) != quorvel::fuzz::readBytes(entry.path()))
                fail("a packed entry holds what was extracted: " + name);
        }
        if (packed)
            requireNames(back, names, "the packed archive holds the extracted files");
        fs::remove(repacked);
    }

    fs::remove_all(parent);
    fs::remove(input);
    return 0;
}
