#pragma once

#include <QSettings>
#include <memory>

// Settings that do not live in the database (role password, port map, the host's connection):
// one INI file under the user's configuration folder, or the file named by CONFERENCIA_SETTINGS.
std::unique_ptr<QSettings> moduleSettings();
