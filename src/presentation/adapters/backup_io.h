#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace quorvel {

class PreferenceStore;

// What is asked of the system's file dialogs. Implementations show the dialog without locking
// the window and call `done` once, later, on the window's thread. They only ask for paths and
// never read or write a file themselves.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // An open-file dialog with several files selectable and one extension filter (given without
    // the dot). `done` receives the chosen paths in the dialog's order, or nothing on cancel.
    virtual void openFiles(const QString& title, const QString& extension,
                           std::function<void(std::optional<QStringList>)> done) = 0;

    // A save-file dialog that opens in `folder`, suggesting `suggestedName`, with one extension
    // filter. `done` receives the chosen path, or nothing on cancel.
    virtual void saveFile(const QString& title, const QString& folder, const QString& suggestedName,
                          const QString& extension,
                          std::function<void(std::optional<QString>)> done) = 0;
};

// The gateway between the merge controller and the file dialogs: lets the user choose backups
// to merge, asks where the merged backup should go, with the right extension, and writes it
// there. Window's thread only; `dialogs` must outlive this object.
//
// The save dialog opens in the folder of the last successful save, kept in the preference
// store under `kLastSaveFolderKey` when one is set (in this object alone otherwise), and in
// the user's documents folder when there was none or that folder is gone.
class BackupIo {
  public:
    static constexpr std::string_view kLastSaveFolderKey = "lastSaveFolder";

    explicit BackupIo(FileDialogs& dialogs) : _dialogs(dialogs) {}

    // The store that keeps the folder of the last save; null for none. Not owned; it must
    // outlive this object.
    void setPreferenceStore(PreferenceStore* store) { _store = store; }

    // The folder the next save dialog opens in.
    QString saveFolder() const;

    // "Choose your backup files": `done` receives the chosen paths that end in ".jwlibrary" (any
    // letter case), unchanged, in the dialog's order; an empty list when the user cancelled.
    void pickBackupFiles(std::function<void(QStringList)> done);

    // "Choose the merged backup to merge since": `done` receives the first chosen path that ends
    // in ".jwlibrary" (any letter case), or null when the user cancelled or chose no backup.
    void pickAncestorFile(std::function<void(QString)> done);

    // "Save your merged backup", in `saveFolder()`, suggesting `suggestedName`: `done` receives
    // the chosen path, with ".jwlibrary" appended when the chosen name lacks it, or nothing when
    // the user cancelled. Writes nothing, so that the caller can still drop an answer that came too
    // late before it calls `saveMergedFile`.
    void chooseSavePath(const QString& suggestedName,
                        std::function<void(std::optional<QString>)> done);

    // Writes the merged backup `source` to `target`, whatever lies there now: a file already at
    // `target` is replaced atomically (see `replaceFileAtomically`). The source stays where it
    // is. Throws a QuorvelError of kind FileSystem whose message names the path and the reason;
    // `target` is then as it was. Once written, `target`'s folder is the one the save dialog
    // opens in next.
    void saveMergedFile(const QString& source, const QString& target);

    // The files the program was started with (a file manager's "Open with"); the first caller of
    // `takeLaunchFiles` gets them, later ones an empty list.
    void setLaunchFiles(QStringList files) { _launchFiles = std::move(files); }
    QStringList takeLaunchFiles() { return std::exchange(_launchFiles, {}); }

  private:
    FileDialogs& _dialogs;
    QStringList _launchFiles;
    PreferenceStore* _store = nullptr;
    QString _lastSaveFolder;  // without a store
};

// What the parts of one merge controller share of the window's file dialogs: the gateway, found
// when first needed (QML hands it to the controller's engine), and the rule that one file
// dialog at a time is open. Window's thread only.
struct DialogAccess {
    std::function<BackupIo*()> io;
    bool open = false;
};

// Whether `path`, in lower case, ends with ".jwlibrary".
bool hasBackupExtension(const QString& path);

// Copies `source` to `target` through a temporary file beside `target` that is written, synced,
// read back and checked against `source` (size and SHA-256), then renamed over it (see
// copyFileVerified). Throws a QuorvelError of kind FileSystem on failure ("Cannot write <path>:
// <reason>"), leaving `target` as it was and nothing beside it.
void replaceFileAtomically(const QString& source, const QString& target);

}  // namespace quorvel
