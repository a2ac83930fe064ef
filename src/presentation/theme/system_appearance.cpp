#include "presentation/theme/system_appearance.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QStyleHints>
#include <QTimer>

namespace quorvel {
namespace {

bool systemIsDark() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    if (scheme != Qt::ColorScheme::Unknown) {
        return scheme == Qt::ColorScheme::Dark;
    }
#endif
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                       "Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant appsUseLightTheme = personalize.value(QStringLiteral("AppsUseLightTheme"));
    if (appsUseLightTheme.isValid()) {
        return appsUseLightTheme.toInt() == 0;
    }
#endif
    // A dark desktop gives a palette whose window is darker than its text.
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

}  // namespace

OsAppearance::OsAppearance(QObject* parent) : SystemAppearance(parent), _dark(systemIsDark()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            &OsAppearance::_refresh);
#endif
    qApp->installEventFilter(this);
#if defined(Q_OS_WIN) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // This toolkit version does not announce a change of the Windows setting reliably.
    _poll = new QTimer(this);
    _poll->setInterval(2000);
    connect(_poll, &QTimer::timeout, this, &OsAppearance::_refresh);
    _poll->start();
#endif
}

bool OsAppearance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && (event->type() == QEvent::ApplicationPaletteChange ||
                            event->type() == QEvent::ThemeChange)) {
        _refresh();
    }
    return SystemAppearance::eventFilter(watched, event);
}

void OsAppearance::_refresh() {
    const bool dark = systemIsDark();
    if (dark != _dark) {
        _dark = dark;
        emit darkChanged();
    }
}

}  // namespace quorvel
