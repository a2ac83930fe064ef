#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QThreadPool>

#include <memory>

#include "base/files.h"
#include "domain/settings/app_settings.h"
#include "infrastructure/platform/leftovers.h"
#include "presentation/adapters/qsettings_preference_store.h"
#include "app/quorvel_app.h"
#include "presentation/theme/system_appearance.h"

int main(int argc, char* argv[]) {
    // The toolkit comes first: the preference store and the system appearance need it. A
    // QApplication, not a QGuiApplication, because the native file dialogs need it.
    QApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QGuiApplication::setApplicationName(QStringLiteral("Quorvel"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    // Ties the window to the installed quorvel.desktop, whose icon a Wayland desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvel"));
    // Every size the build rendered into the resources, so that the title bar and the task
    // switcher each get a sharp one.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons/hicolor"));
    for (const QString& size : sizes.entryList(QDir::Dirs)) {
        icon.addFile(sizes.filePath(size + QStringLiteral("/apps/quorvel.png")));
    }
    QGuiApplication::setWindowIcon(icon);

    // The shell picks its theme and first screen from the loaded preferences.
    quorvel::AppSettings::setInstanceStoreSource(
        [] { return std::make_shared<quorvel::QSettingsPreferenceStore>(); });
    quorvel::AppSettings::instance().load();

    // What windows that died left in the temporary folder (a merged result nobody can save any
    // more, a check's scratch folder) goes now, off the window's thread; a live window holds
    // its own folders locked, so they stay.
    QThreadPool::globalInstance()->start([] {
        try {
            quorvel::removeLeftovers(quorvel::temporaryFolder(),
                                     {quorvel::LeftoverKind::ResultFolder,
                                      quorvel::LeftoverKind::CheckFolder});
        } catch (...) {
            // No temporary folder: nothing to tidy.
        }
    });

    quorvel::OsAppearance appearance;
    quorvel::QuorvelApp shell(quorvel::AppSettings::instance(), appearance);
    // Every argument Qt left is a backup to add: a file manager's "Open with" passes the file.
    QStringList files = QCoreApplication::arguments();
    files.removeFirst();
    if (!files.isEmpty()) {
        shell.openFiles(files);
    }
    shell.show();
    return QGuiApplication::exec();
}
