#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPalette>
#include <QQmlPropertyMap>
#include <QString>
#include <QVariantAnimation>

class QJSEngine;
class QQmlEngine;

namespace quorvel {

class SettingsModel;
class SystemAppearance;

// The theme in force, as the QML singleton `Theme`.
//
// The light and the dark scheme come from the generated colour roles. The theme in force
// follows the settings' theme mode: light or dark force that scheme, system follows
// `appearance`. `color` holds every role under its name ("primary", "surface", ...) and is
// what the screens bind to; when the theme in force changes, every role moves linearly from
// its old to its new colour over `transitionDuration` milliseconds.
// Window's thread only; `settings` and `appearance` must outlive this object.
class ThemeController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(qreal darkness READ darkness NOTIFY darknessChanged)
    Q_PROPERTY(QQmlPropertyMap* color READ color CONSTANT)
    Q_PROPERTY(QColor success READ success NOTIFY darknessChanged)
    Q_PROPERTY(int transitionDuration READ transitionDuration CONSTANT)
    Q_PROPERTY(QString iconFont READ iconFont CONSTANT)

public:
    static constexpr int kTransitionMs = 200;

    ThemeController(SettingsModel& settings, SystemAppearance& appearance,
                    QObject* parent = nullptr);

    static ThemeController* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // Whether the dark scheme is the one in force (the target of a running transition).
    bool dark() const { return _dark; }
    // How far the colours are from light (0) to dark (1); moves during a transition.
    qreal darkness() const { return _darkness; }
    QQmlPropertyMap* color() { return &_color; }
    // The green of a finished merge, which the generated schemes have no role for: a dark
    // green on light surfaces, a pale one on dark surfaces; follows `darkness`.
    QColor success() const;
    int transitionDuration() const { return kTransitionMs; }
    // The family of the bundled icon font.
    QString iconFont() const { return _iconFont; }

    // The colour of `role` in the light or the dark scheme; invalid for an unknown role.
    Q_INVOKABLE QColor schemeColor(const QString& role, bool dark) const;
    // The scheme in force (`dark`) as a widget palette, for Qt's own widget dialogs, which the
    // window's colours do not reach.
    QPalette widgetPalette() const;
    // `color` with its alpha channel set to `alpha` (0 to 1).
    Q_INVOKABLE QColor withAlpha(const QColor& color, qreal alpha) const;
    // The colour a fraction `t` (0 to 1) of the way from `from` to `to`, channel by channel.
    Q_INVOKABLE QColor mix(const QColor& from, const QColor& to, qreal t) const;

signals:
    void darkChanged();
    void darknessChanged();

private:
    void _rebuild();
    void _setDarkness(qreal darkness);

    SettingsModel& _settings;
    SystemAppearance& _appearance;
    bool _dark = false;
    qreal _darkness = 0;
    QQmlPropertyMap _color;
    QVariantAnimation _transition;
    QString _iconFont;
};

}  // namespace quorvel
