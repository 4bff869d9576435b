/*
 * Switches language by removing the installed translators, then setting the number locale and the
 * process's default locale, then loading the new language's catalogues. The translators are owned
 * here, so each is taken off the application before it is destroyed. The destructor removes them
 * too and puts back the default locale saved at the first switch.
 */
#include "module/LanguageDispatcher.h"

#include "platform/db/ValueText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher()
{
    removeTranslators();
    db::setNumberLocale(QLocale());
    if (m_localeAnterior)
        QLocale::setDefault(*m_localeAnterior);
}

QLocale LanguageDispatcher::languageLocale(int language)
{
    switch (language) {
    case 2: return QLocale(QLocale::Spanish);
    case 3: return QLocale(QLocale::English, QLocale::UnitedStates);
    default: return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

void LanguageDispatcher::removeTranslators()
{
    for (auto &t : m_installed)
        QCoreApplication::removeTranslator(t.get());
    m_installed.clear();
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > 3)
        language = 1;
    removeTranslators();
    m_active = language;
    // Numbers are read and shown as the user's language writes them: "12,5" or "12.5".
    db::setNumberLocale(languageLocale(language));
    // Saved once only: a second switch would otherwise record the locale set by the first one as
    // the process's own.
    if (!m_localeAnterior)
        m_localeAnterior = QLocale();
    QLocale::setDefault(languageLocale(language));
    auto install = [this](const QString &file, const QString &dir) {
        auto t = std::make_unique<QTranslator>();
        // A translator that does not load or install is destroyed at the end of this call, and its
        // texts stay as the sources write them.
        if (t->load(file, dir) && QCoreApplication::installTranslator(t.get()))
            m_installed.push_back(std::move(t));
    };
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == 1) {
        // Our sources are Portuguese already; only the toolkit's texts need it.
        install(QStringLiteral("qtbase_pt_BR"), qtDir);
        return;
    }
    const QString suffix = language == 2 ? QStringLiteral("_es") : QStringLiteral("_en");
    if (language == 2)
        install(QStringLiteral("qtbase_es"), qtDir);
    // Every library of the program embeds its own catalogues there (cmake/Translations.cmake).
    const QDir embedded(QStringLiteral(":/i18n"));
    for (const QString &qm : embedded.entryList({QLatin1Char('*') + suffix + QStringLiteral(".qm")}, QDir::Files))
        install(qm, embedded.path());
}
