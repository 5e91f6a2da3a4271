// What the program remembers across starts (QSettings, an INI file of the user's): the window's
// geometry and layout, the folders last used per file kind, the recent files, the optimiser's
// prices and ranges.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// The program's settings. Tests point QSettings at a scratch folder first
// (QSettings::setPath for the INI format, user scope).
std::unique_ptr<QSettings> ProgramSettings();

// At most this many recent files, the last opened or saved first.
constexpr int RecentFileCount = 8;
// The list with path put first (once) and cut to RecentFileCount.
QStringList WithRecentFile(QStringList recent, const QString &path);
