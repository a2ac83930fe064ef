#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

namespace quorvel {

// The window's language: Qt's translators for it, the default locale that dates, times and
// numbers follow, and the layout direction (right to left for Arabic). English is the source
// language: its own file only holds the English plural forms, and it is always in force beneath
// the chosen language, so that a text missing there reads as English.
class Translations : public QObject {
    Q_OBJECT

public:
    struct Language {
        QString code;  // "es", "pt_BR": the name of its file, quorvel_<code>.qm
        QString name;  // in the language itself: "Español"
    };

    // The languages shipped besides English, in the order the settings list them.
    static const QList<Language>& shipped();

    explicit Translations(QObject* parent = nullptr);
    ~Translations() override;

    // Puts `code` in force: a shipped language's code, "en" for English, or empty for the
    // system's own languages (the first of them that is shipped, else English). An unknown code
    // counts as empty.
    void apply(const QString& code);
    // The same with a translation file of its own, for `locale` (a test's pseudo-translation).
    bool applyFile(const QString& qmPath, const QLocale& locale);

    // The shipped language in force, empty for English.
    QString languageInForce() const { return _inForce; }

signals:
    void changed();

private:
    void _put(std::unique_ptr<QTranslator> translator, const QLocale& locale, const QString& code);

    std::unique_ptr<QTranslator> _english;
    std::unique_ptr<QTranslator> _language;
    // Qt's own texts (its file dialog's) in the language, where the system holds them.
    std::unique_ptr<QTranslator> _qt;
    QString _inForce;
};

}  // namespace quorvel
