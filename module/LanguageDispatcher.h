#pragma once

#include <QLocale>
#include <QObject>
#include <QTranslator>
#include <memory>
#include <optional>
#include <vector>

// Switches the module's texts, and the toolkit's own (dialog buttons), between the three
// numbered languages: 1 Portuguese (the source texts), 2 Spanish, 3 English, and the number
// format with them: the module's, and the process's default locale, so that the host's own
// windows in the module's language (the production station) read and show numbers alike.
class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return m_active; }
    // Unknown numbers fall back to Portuguese.
    void setActiveLanguage(int language);
    // How the language writes numbers.
    static QLocale languageLocale(int language);

private:
    void removeTranslators();

    int m_active = 1;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
    // The process's locale before the first switch, put back when the module goes.
    std::optional<QLocale> m_localeAnterior;
};
