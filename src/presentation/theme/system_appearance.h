#pragma once

#include <QObject>

class QTimer;

namespace quorvel {

// Whether the operating system currently shows a light or a dark appearance, and when that
// changes. Window's thread only.
class SystemAppearance : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isDark() const = 0;

signals:
    // Emitted after `isDark` changed its answer.
    void darkChanged();
};

// The appearance of the desktop the program runs on. Follows it while the program runs: the
// window toolkit's colour scheme where it reports one, else the Windows personalisation
// setting or the lightness of the platform's palette.
class OsAppearance : public SystemAppearance {
    Q_OBJECT

public:
    explicit OsAppearance(QObject* parent = nullptr);

    bool isDark() const override { return _dark; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _refresh();

    bool _dark = false;
    QTimer* _poll = nullptr;
};

// An appearance that is what it is told; for tests and screenshots.
class FixedAppearance : public SystemAppearance {
    Q_OBJECT

public:
    explicit FixedAppearance(bool dark = false, QObject* parent = nullptr)
        : SystemAppearance(parent), _dark(dark) {}

    bool isDark() const override { return _dark; }

    void setDark(bool dark) {
        if (dark != _dark) {
            _dark = dark;
            emit darkChanged();
        }
    }

private:
    bool _dark;
};

}  // namespace quorvel
