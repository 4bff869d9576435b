/*
 * Turns two groups of a QSettings store into a PrintSettings, whose fields keep their built-in
 * defaults wherever a number or the code page is absent or unusable.
 */
#include "platform/print/PrintSettings.h"

#include <QSettings>

namespace print {

namespace {

// Zero, a negative number or text that is no integer, such as "5s", gives the fallback, so a bad
// timeout entry leaves the default in force.
int positiveInt(QSettings &s, const QString &key, int fallback)
{
    bool ok = false;
    const int v = s.value(key).toInt(&ok);
    return ok && v > 0 ? v : fallback;
}

} // namespace

PrintSettings readPrintSettings(QSettings &settings)
{
    PrintSettings out;
    settings.beginGroup(QStringLiteral("ports"));
    for (const QString &key : settings.childKeys()) {
        const QString target = settings.value(key).toString().trimmed();
        // Keys that differ only in case or outer spaces become one port: "lpt1" is stored as
        // "LPT1", and the later one read replaces the earlier.
        if (!target.isEmpty())
            out.ports.insert(key.trimmed().toUpper(), target);
    }
    settings.endGroup();

    settings.beginGroup(QStringLiteral("print"));
    out.connectTimeoutMs = positiveInt(settings, QStringLiteral("connectTimeoutMs"), out.connectTimeoutMs);
    out.ioTimeoutMs = positiveInt(settings, QStringLiteral("ioTimeoutMs"), out.ioTimeoutMs);
    out.waitPrinterClose = settings.value(QStringLiteral("waitPrinterClose"), out.waitPrinterClose).toBool();
    out.spoolTimeoutMs = positiveInt(settings, QStringLiteral("spoolTimeoutMs"), out.spoolTimeoutMs);
    out.cupsServer = settings.value(QStringLiteral("cupsServer")).toString().trimmed();
    const QString cp = settings.value(QStringLiteral("codePage")).toString().trimmed();
    if (!cp.isEmpty())
        out.codePage = cp;
    // A variable that is set but empty still wins over the file and leaves the folder empty.
    out.previewFolder = qEnvironmentVariable("CONFERENCIA_LABEL_PREVIEW_DIR",
                                             settings.value(QStringLiteral("previewFolder")).toString()).trimmed();
    const int dpi = settings.value(QStringLiteral("previewDpi"), 0).toInt();
    out.previewDpi = (dpi == 203 || dpi == 300 || dpi == 600) ? dpi : 0;
    settings.endGroup();
    return out;
}

} // namespace print
