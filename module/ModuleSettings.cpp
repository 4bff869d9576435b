/*
 * Builds a new QSettings on each call, which the caller owns; an unset or empty environment
 * variable selects the default path.
 */
#include "module/ModuleSettings.h"

#include <QStandardPaths>

std::unique_ptr<QSettings> moduleSettings()
{
    QString path = qEnvironmentVariable("CONFERENCIA_SETTINGS");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/conferencia-fisica/conferencia.ini");
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}
