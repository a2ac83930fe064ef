#pragma once

#include "presentation/adapters/backup_io.h"

namespace quorvel {

// The platform's own open and save dialogs (through QFileDialog, which uses the native
// dialogs on Windows and macOS). The dialogs are window-modal to nothing: the window stays
// usable while one is open. Needs a QApplication.
class NativeFileDialogs : public FileDialogs {
  public:
    void openFiles(const QString& title, const QString& extension,
                   std::function<void(std::optional<QStringList>)> done) override;
    void saveFile(const QString& title, const QString& suggestedName, const QString& extension,
                  std::function<void(std::optional<QString>)> done) override;
};

}  // namespace quorvel
