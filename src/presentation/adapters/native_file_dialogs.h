#pragma once

#include <QList>
#include <QPalette>
#include <QPointer>

#include <functional>
#include <optional>

#include "presentation/adapters/backup_io.h"

class QFileDialog;
class QWindow;

namespace quorvel {

// The platform's own open and save dialogs (through QFileDialog, which uses the native
// dialogs on Windows and macOS). Each dialog belongs to the parent window when one is set: it
// stays above it and goes with it, but is modal to nothing, so the window stays usable while
// it is open. Needs a QApplication; window's thread only. The dialogs still open when this
// object goes are closed without an answer.
class NativeFileDialogs : public FileDialogs {
  public:
    NativeFileDialogs() = default;
    ~NativeFileDialogs() override;
    NativeFileDialogs(const NativeFileDialogs&) = delete;
    NativeFileDialogs& operator=(const NativeFileDialogs&) = delete;

    // The window the dialogs opened from now on belong to; null for none. Not owned; a window
    // that goes away is forgotten.
    void setParentWindow(QWindow* window) { _parent = window; }

    // Asked as each dialog opens: the palette to give it, or nothing for Qt's own. Matters
    // where Qt shows its own widget dialog in place of the system's.
    void setPaletteSource(std::function<std::optional<QPalette>()> source) {
        _paletteSource = std::move(source);
    }

    void openFiles(const QString& title, const QString& extension,
                   std::function<void(std::optional<QStringList>)> done) override;
    void saveFile(const QString& title, const QString& folder, const QString& suggestedName,
                  const QString& extension,
                  std::function<void(std::optional<QString>)> done) override;

  private:
    void _show(QFileDialog* dialog, std::function<void(QFileDialog*, bool)> answer);

    QPointer<QWindow> _parent;
    std::function<std::optional<QPalette>()> _paletteSource;
    QList<QPointer<QFileDialog>> _open;
};

}  // namespace quorvel
