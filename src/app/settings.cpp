/*
 * Opens the per-user INI settings and keeps the recent-files list free of duplicates and limited
 * in length.
 */
#include "app/settings.h"

std::unique_ptr<QSettings> ProgramSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("Talvoren"), QStringLiteral("Talvoren"));
}

QStringList WithRecentFile(QStringList recent, const QString &path) {
  // Every equal entry goes before the prepend, so B opened from A, B, C gives B, A, C.
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > RecentFileCount)
    recent.removeLast();
  return recent;
}
