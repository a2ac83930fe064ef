#include "presentation/qml_services.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace quorvel {
namespace {

constexpr const char* backupIoProperty = "quorvelBackupIo";

}  // namespace

void provideToQml(QQmlEngine& engine, QObject& settings, QObject& theme, QObject& pastMerges,
                  BackupIo& backupIo) {
    engine.setProperty(kSettingsService, QVariant::fromValue(&settings));
    engine.setProperty(kThemeService, QVariant::fromValue(&theme));
    engine.setProperty(kPastMergesService, QVariant::fromValue(&pastMerges));
    engine.setProperty(backupIoProperty, QVariant::fromValue(static_cast<void*>(&backupIo)));
}

QObject* providedObject(QJSEngine* engine, const char* service) {
    QObject* object = engine != nullptr ? engine->property(service).value<QObject*>() : nullptr;
    if (object == nullptr) {
        qFatal("The QML engine was not given its %s before loading QML", service);
    }
    // The caller owns the object; the engine must never delete it.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

BackupIo* backupIoFor(QJSEngine* engine) {
    auto* io = engine != nullptr
                   ? static_cast<BackupIo*>(engine->property(backupIoProperty).value<void*>())
                   : nullptr;
    if (io == nullptr) {
        qFatal("The QML engine was not given its %s before loading QML", backupIoProperty);
    }
    return io;
}

}  // namespace quorvel
