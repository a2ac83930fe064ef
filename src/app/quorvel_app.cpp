#include "app/quorvel_app.h"

#include <QLocale>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include "presentation/adapters/native_file_dialogs.h"
#include "presentation/qml_services.h"

Q_IMPORT_QML_PLUGIN(QuorvelPlugin)

namespace quorvel {

namespace {

FileDialogs& dialogsOrNative(FileDialogs* dialogs, std::unique_ptr<FileDialogs>& own) {
    if (dialogs != nullptr) {
        return *dialogs;
    }
    own = std::make_unique<NativeFileDialogs>();
    return *own;
}

}  // namespace

QuorvelApp::QuorvelApp(AppSettings& settings, SystemAppearance& appearance,
                       FileDialogs* dialogs, QObject* parent)
    : QObject(parent),
      _settingsModel(settings),
      _theme(_settingsModel, appearance),
      _backupIo(dialogsOrNative(dialogs, _ownDialogs)) {
    // English (United States) is the program's only language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    provideToQml(_engine, _settingsModel, _theme, _backupIo);
    _engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    _engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quorvel/AppWindow.qml")));
    if (!_engine.rootObjects().isEmpty()) {
        _window = qobject_cast<QQuickWindow*>(_engine.rootObjects().first());
    }
    if (_window == nullptr) {
        qFatal("The main window could not be created");
    }
}

QuorvelApp::~QuorvelApp() = default;

void QuorvelApp::show() {
    _window->show();
}

}  // namespace quorvel
