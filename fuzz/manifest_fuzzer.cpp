// Any text given as manifest.json either yields a manifest or fails with a format or type error;
// a manifest that was read writes out as JSON that reads back as the same manifest.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"
#include "domain/merge/backup_manifest.h"
#include "fuzz_check.h"

using quorvel::BackupManifest;
using quorvel::ErrorKind;
using quorvel::QuorvelError;
using quorvel::fuzz::fail;
using quorvel::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BackupManifest manifest;
    try {
        manifest = BackupManifest::fromJsonString(text);
    } catch (const QuorvelError& error) {
        require(error.kind() == ErrorKind::Format || error.kind() == ErrorKind::Type,
                "a manifest fails only with a format or a type error");
        require(!error.message().empty(), "a refused manifest says why");
        return 0;
    }

    // Every text that was read is valid UTF-8 (the JSON reader checks it), so writing it out
    // needs no replacement and reading it back gives the same fields.
    const std::string written = manifest.toJsonString();
    BackupManifest again;
    try {
        again = BackupManifest::fromJsonString(written);
    } catch (const QuorvelError& error) {
        fail("the manifest's own JSON is refused (" + error.describe() + "):\n" + written);
    }
    if (!(again == manifest)) {
        fail("the manifest's own JSON reads back differently:\n" + written);
    }
    // The date is read as the merge reads it; any text must give an instant or none.
    (void)manifest.parsedLastModified();
    return 0;
}
