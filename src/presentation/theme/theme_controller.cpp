#include "presentation/theme/theme_controller.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>

#include "presentation/qml_services.h"
#include "presentation/state/settings_model.h"
#include "presentation/theme/color_schemes.h"
#include "presentation/theme/system_appearance.h"

namespace quorvel {
namespace {

QColor fromArgb(std::uint32_t argb) {
    return QColor::fromRgba(argb);
}

// Each channel moved linearly from `from` to `to`, as a theme transition blends its schemes.
QColor blend(std::uint32_t from, std::uint32_t to, qreal t) {
    const auto channel = [t](std::uint32_t a, std::uint32_t b, int shift) {
        const int x = static_cast<int>((a >> shift) & 0xFF);
        const int y = static_cast<int>((b >> shift) & 0xFF);
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return QColor(channel(from, to, 16), channel(from, to, 8), channel(from, to, 0),
                  channel(from, to, 24));
}

QString registerIconFont() {
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
    }();
    return family;
}

}  // namespace

ThemeController::ThemeController(SettingsModel& settings, SystemAppearance& appearance,
                                 QObject* parent)
    : QObject(parent),
      _settings(settings),
      _appearance(appearance),
      _color(this),
      _transition(this),
      _iconFont(registerIconFont()) {
    _transition.setDuration(kTransitionMs);
    _transition.setEasingCurve(QEasingCurve::Linear);
    connect(&_transition, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { _setDarkness(value.toReal()); });

    // The first build shows the theme in force at once; only later changes are animated.
    _dark = _settings.themeMode() == SettingsModel::Dark ||
            (_settings.themeMode() == SettingsModel::System && _appearance.isDark());
    _darkness = _dark ? 1 : 0;
    for (const ColorRole& role : kColorRoles) {
        const QString name =
            QString::fromLatin1(role.name.data(), static_cast<qsizetype>(role.name.size()));
        _color.insert(name, fromArgb(_dark ? role.dark : role.light));
    }

    connect(&_settings, &SettingsModel::changed, this, &ThemeController::_rebuild);
    connect(&_appearance, &SystemAppearance::darkChanged, this, &ThemeController::_rebuild);
}

ThemeController* ThemeController::create(QQmlEngine*, QJSEngine* jsEngine) {
    auto* object = qobject_cast<ThemeController*>(providedObject(jsEngine, kThemeService));
    if (object == nullptr) {
        qFatal("The QML engine's %s is not a ThemeController", kThemeService);
    }
    return object;
}

QColor ThemeController::schemeColor(const QString& role, bool dark) const {
    for (const ColorRole& entry : kColorRoles) {
        if (QLatin1String(entry.name.data(), static_cast<qsizetype>(entry.name.size())) == role) {
            return fromArgb(dark ? entry.dark : entry.light);
        }
    }
    return {};
}

QPalette ThemeController::widgetPalette() const {
    const auto role = [this](const char* name) {
        return schemeColor(QString::fromLatin1(name), _dark);
    };
    QPalette palette(role("onSurface"), role("surfaceContainerHigh"), role("outline"),
                     role("outlineVariant"), role("outline"), role("onSurface"),
                     role("inverseOnSurface"), role("surfaceContainerLowest"), role("surface"));
    palette.setColor(QPalette::AlternateBase, role("surfaceContainer"));
    palette.setColor(QPalette::Highlight, role("primary"));
    palette.setColor(QPalette::HighlightedText, role("onPrimary"));
    palette.setColor(QPalette::Link, role("primary"));
    palette.setColor(QPalette::PlaceholderText, role("onSurfaceVariant"));
    palette.setColor(QPalette::ToolTipBase, role("inverseSurface"));
    palette.setColor(QPalette::ToolTipText, role("inverseOnSurface"));
    const QColor disabled = withAlpha(role("onSurface"), 0.38);
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, text, disabled);
    }
    return palette;
}

QColor ThemeController::withAlpha(const QColor& color, qreal alpha) const {
    QColor result = color;
    result.setAlphaF(static_cast<float>(std::clamp<qreal>(alpha, 0, 1)));
    return result;
}

QColor ThemeController::success() const {
    return mix(QColor(0x1e, 0x8e, 0x3e), QColor(0x81, 0xc9, 0x95), _darkness);
}

QColor ThemeController::mix(const QColor& from, const QColor& to, qreal t) const {
    return blend(from.rgba(), to.rgba(), std::clamp<qreal>(t, 0, 1));
}

void ThemeController::_rebuild() {
    const SettingsModel::ThemeMode mode = _settings.themeMode();
    const bool dark =
        mode == SettingsModel::Dark || (mode == SettingsModel::System && _appearance.isDark());
    if (dark == _dark) {
        return;
    }
    _dark = dark;
    emit darkChanged();

    // A change in the middle of a transition turns back from where the colours are.
    _transition.stop();
    _transition.setStartValue(_darkness);
    _transition.setEndValue(dark ? 1.0 : 0.0);
    const qreal distance = std::abs((dark ? 1.0 : 0.0) - _darkness);
    _transition.setDuration(std::max(1, static_cast<int>(std::lround(kTransitionMs * distance))));
    _transition.start();
}

void ThemeController::_setDarkness(qreal darkness) {
    if (darkness == _darkness) {
        return;
    }
    _darkness = darkness;
    for (const ColorRole& role : kColorRoles) {
        const QString name =
            QString::fromLatin1(role.name.data(), static_cast<qsizetype>(role.name.size()));
        _color.insert(name, blend(role.light, role.dark, _darkness));
    }
    emit darknessChanged();
}

}  // namespace quorvel
