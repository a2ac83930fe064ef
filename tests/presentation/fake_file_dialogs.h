#pragma once

// File dialogs that answer with what the test set, at once or when the test says so, and
// remember what they were asked.

#include <utility>

#include "presentation/adapters/backup_io.h"

namespace quorvel::testing {

class FakeFileDialogs : public FileDialogs {
  public:
    // What the dialogs answer; nothing means the user cancelled.
    std::optional<QStringList> openAnswer;
    std::optional<QString> saveAnswer;
    // When set, a dialog stays open until the test calls `answerOpen` or `answerSave`, as a
    // dialog the user leaves open does.
    bool answerLater = false;

    int opens = 0;
    int saves = 0;
    QString openTitle, openExtension;
    QString saveTitle, saveFolder, saveExtension, suggestedName;

    void openFiles(const QString& title, const QString& extension,
                   std::function<void(std::optional<QStringList>)> done) override {
        ++opens;
        openTitle = title;
        openExtension = extension;
        _open = std::move(done);
        if (!answerLater) {
            answerOpen();
        }
    }

    void saveFile(const QString& title, const QString& folder, const QString& suggested,
                  const QString& extension,
                  std::function<void(std::optional<QString>)> done) override {
        ++saves;
        saveTitle = title;
        saveFolder = folder;
        saveExtension = extension;
        suggestedName = suggested;
        _save = std::move(done);
        if (!answerLater) {
            answerSave();
        }
    }

    // Answers the open dialog still waiting, if any, with `openAnswer` / `saveAnswer`.
    void answerOpen() {
        if (auto done = std::exchange(_open, nullptr)) {
            done(openAnswer);
        }
    }
    void answerSave() {
        if (auto done = std::exchange(_save, nullptr)) {
            done(saveAnswer);
        }
    }

  private:
    std::function<void(std::optional<QStringList>)> _open;
    std::function<void(std::optional<QString>)> _save;
};

}  // namespace quorvel::testing
