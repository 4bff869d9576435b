#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <ostream>

#include "module/ModuleFixture.h"
#include "support/print/RawPrinter.h"

// Readable texts in test failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// The module's connection on a fresh database with one unit, a workstation named BALANCA01, a
// network label printer on the loopback mapped as LPT1, and settings of the test's own.
class ImpressaoFixture : public ModuleFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsDir.isValid());
        previousSettings = qgetenv("CONFERENCIA_SETTINGS");
        previousClient = qgetenv("ClientName");
        qputenv("CONFERENCIA_SETTINGS", settingsFile().toUtf8());
        qputenv("ClientName", "BALANCA01");
        setSetting(QStringLiteral("ports/LPT1"), QString::fromLatin1(printer.url()));
        setSetting(QStringLiteral("print/connectTimeoutMs"), 1000);
        setSetting(QStringLiteral("print/ioTimeoutMs"), 500);
        db.exec(QStringLiteral("INSERT INTO voran_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Unidade Um')"));
        ModuleFixture::SetUp();
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        qputenv("CONFERENCIA_SETTINGS", previousSettings);
        qputenv("ClientName", previousClient);
    }

    QString settingsFile() const { return settingsDir.filePath(QStringLiteral("conferencia.ini")); }
    void setSetting(const QString &key, const QVariant &value)
    {
        QSettings s(settingsFile(), QSettings::IniFormat);
        s.setValue(key, value);
    }

    QTemporaryDir settingsDir;
    testsupport::RawPrinter printer;
    QByteArray previousSettings;
    QByteArray previousClient;
};
