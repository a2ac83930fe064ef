#include "presentation/adapters/native_file_dialogs.h"

#include <QFileDialog>

namespace quorvel {
namespace {

QString filterFor(const QString& extension) {
    return QStringLiteral("JW Library backups (*.%1)").arg(extension);
}

// Opens `dialog` without blocking and hands its answer to `answer` once; the dialog deletes
// itself afterwards.
void openDialog(QFileDialog* dialog, std::function<void(QFileDialog*, bool)> answer) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::finished, dialog,
                     [dialog, answer = std::move(answer)](int result) {
                         answer(dialog, result == QDialog::Accepted);
                     });
    dialog->open();
}

}  // namespace

void NativeFileDialogs::openFiles(const QString& title, const QString& extension,
                                  std::function<void(std::optional<QStringList>)> done) {
    auto* dialog = new QFileDialog(nullptr, title);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(filterFor(extension));
    openDialog(dialog, [done = std::move(done)](QFileDialog* d, bool accepted) {
        if (!accepted) {
            done(std::nullopt);
            return;
        }
        done(d->selectedFiles());
    });
}

void NativeFileDialogs::saveFile(const QString& title, const QString& suggestedName,
                                 const QString& extension,
                                 std::function<void(std::optional<QString>)> done) {
    auto* dialog = new QFileDialog(nullptr, title);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(filterFor(extension));
    dialog->selectFile(suggestedName);
    openDialog(dialog, [done = std::move(done)](QFileDialog* d, bool accepted) {
        const QStringList chosen = d->selectedFiles();
        if (!accepted || chosen.isEmpty()) {
            done(std::nullopt);
            return;
        }
        done(chosen.first());
    });
}

}  // namespace quorvel
