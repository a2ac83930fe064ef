#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

// What is asked of the system's file dialogs. Implementations show the dialog without locking
// the window and call `done` once, later, on the window's thread.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // An open-file dialog with several files selectable and one extension filter (given without
    // the dot). `done` receives the chosen paths in the dialog's order, or nothing on cancel.
    virtual void openFiles(const QString& title, const QString& extension,
                           std::function<void(std::optional<QStringList>)> done) = 0;

    // A save-file dialog suggesting `suggestedName`, with one extension filter. `content` is the
    // file whose bytes are being saved; a dialog that writes the content itself writes it to the
    // chosen path before calling `done`. `done` receives the chosen path, or nothing on cancel.
    virtual void saveFile(const QString& title, const QString& suggestedName,
                          const QString& extension, const QString& content,
                          std::function<void(std::optional<QString>)> done) = 0;
};

// The gateway between the merge controller and the file dialogs: lets the user choose backups
// to merge, and puts the merged backup where the user wants it, with the right extension.
// Window's thread only; `dialogs` must outlive this object.
class BackupIo {
  public:
    explicit BackupIo(FileDialogs& dialogs) : _dialogs(dialogs) {}

    // "Choose your backup files": `done` receives the chosen paths that end in ".jwlibrary" (any
    // letter case), unchanged, in the dialog's order; an empty list when the user cancelled.
    void pickBackupFiles(std::function<void(QStringList)> done);

    // "Save your merged backup": `done` receives the path where the merged backup now lies, with
    // ".jwlibrary" appended when the chosen name lacks it, or nothing when the user cancelled.
    // The source stays where it is. A file already at the chosen path is replaced atomically:
    // the copy is written beside it and renamed over it, so an interrupted save leaves either
    // the old file or the whole new one. When the dialog already wrote the content (a file of
    // the source's size lies at the path) no second copy is made. A failed copy ends the save
    // like a cancel (`done` receives nothing). Throws a QuorvelError of kind FileSystem, before
    // any dialog opens, when the source is not a readable file.
    void saveMergedFile(const QString& source, const QString& suggestedName,
                        std::function<void(std::optional<QString>)> done);

  private:
    FileDialogs& _dialogs;
};

// Whether `path`, in lower case, ends with ".jwlibrary".
bool hasBackupExtension(const QString& path);

// Copies `source` to `target` through a temporary file beside `target` that is then renamed
// over it. Throws a QuorvelError of kind FileSystem on failure, leaving `target` as it was.
void replaceFileAtomically(const QString& source, const QString& target);

}  // namespace quorvel
