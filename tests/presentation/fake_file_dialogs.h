#pragma once

// File dialogs that answer at once with what the test set, and remember what they were asked.

#include <QFile>

#include "presentation/adapters/backup_io.h"

namespace quorvel::testing {

class FakeFileDialogs : public FileDialogs {
  public:
    // What the dialogs answer; nothing means the user cancelled.
    std::optional<QStringList> openAnswer;
    std::optional<QString> saveAnswer;
    // Bytes a save dialog that writes the content itself puts at the chosen path.
    std::optional<QByteArray> saveWrites;

    int opens = 0;
    int saves = 0;
    QString openTitle, openExtension;
    QString saveTitle, saveExtension, suggestedName;

    void openFiles(const QString& title, const QString& extension,
                   std::function<void(std::optional<QStringList>)> done) override {
        ++opens;
        openTitle = title;
        openExtension = extension;
        done(openAnswer);
    }

    void saveFile(const QString& title, const QString& suggested, const QString& extension,
                  const QString&, std::function<void(std::optional<QString>)> done) override {
        ++saves;
        saveTitle = title;
        saveExtension = extension;
        suggestedName = suggested;
        if (saveAnswer && saveWrites) {
            QFile file(*saveAnswer);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(*saveWrites);
            }
        }
        done(saveAnswer);
    }
};

}  // namespace quorvel::testing
