#include "app/quorvel_app.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include "presentation/adapters/native_file_dialogs.h"
#include "presentation/qml_services.h"
#include "presentation/state/merge_controller.h"

Q_IMPORT_QML_PLUGIN(QuorvelPlugin)

namespace quorvel {

namespace {

FileDialogs& dialogsOrNative(FileDialogs* dialogs, std::unique_ptr<NativeFileDialogs>& own) {
    if (dialogs != nullptr) {
        return *dialogs;
    }
    own = std::make_unique<NativeFileDialogs>();
    return *own;
}

// The merge controllers of the screens under `item`, found through the visual tree, which
// holds the screens of the navigation stack whatever their QObject parents are.
void collectControllers(QQuickItem* item, QList<MergeController*>& found) {
    found.append(item->findChildren<MergeController*>(Qt::FindDirectChildrenOnly));
    for (QQuickItem* child : item->childItems()) {
        collectControllers(child, found);
    }
}

}  // namespace

QuorvelApp::QuorvelApp(AppSettings& settings, SystemAppearance& appearance,
                       FileDialogs* dialogs, const QString& dataFolder, QObject* parent)
    : QObject(parent),
      _settingsModel(settings),
      _theme(_settingsModel, appearance),
      _pastMerges(dataFolder),
      _backupIo(dialogsOrNative(dialogs, _ownDialogs)) {
    _backupIo.setPreferenceStore(settings.store());
    // The language comes before the screens, which are phrased in it as they are made; a
    // change in the settings applies at once.
    _translations.apply(_settingsModel.language());
    connect(&_settingsModel, &SettingsModel::languageChanged, this, [this] {
        _translations.apply(_settingsModel.language());
        _engine.retranslate();
    });

    provideToQml(_engine, _settingsModel, _theme, _pastMerges, _backupIo);
    _engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    _engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quorvel/AppWindow.qml")));
    if (!_engine.rootObjects().isEmpty()) {
        _window = qobject_cast<QQuickWindow*>(_engine.rootObjects().first());
    }
    if (_window == nullptr) {
        qFatal("The main window could not be created");
    }
    if (_ownDialogs) {
        _ownDialogs->setParentWindow(_window);
        // Qt's own dialogs follow the system's light colours unless told otherwise.
        _ownDialogs->setPaletteSource([this]() -> std::optional<QPalette> {
            if (!_theme.dark()) {
                return std::nullopt;
            }
            return _theme.widgetPalette();
        });
    }
    // Closing the window ends the event loop and the program goes on to end. The screens and
    // their controllers go only with the QML engine, at the end of the shell, and when is up to
    // the navigation stack; the merges are stopped before anything is torn down instead.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &QuorvelApp::_stopMerges);
}

QuorvelApp::~QuorvelApp() {
    _stopMerges();
}

void QuorvelApp::_stopMerges() {
    QList<MergeController*> controllers;
    collectControllers(_window->contentItem(), controllers);
    for (MergeController* controller : std::as_const(controllers)) {
        controller->dispose();
    }
}

void QuorvelApp::openFiles(const QStringList& files) {
    _backupIo.setLaunchFiles(files);
    QList<MergeController*> controllers;
    collectControllers(_window->contentItem(), controllers);
    if (!controllers.isEmpty()) {
        controllers.first()->backups()->addLaunchFiles();
    }
}

void QuorvelApp::show() {
    _window->show();
}

}  // namespace quorvel
