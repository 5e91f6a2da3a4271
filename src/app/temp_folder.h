// The private folder of the report page: the HTML file and its figure bitmaps.
#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

// A folder of this run of the program under the user's temporary folder, readable only by the
// user (mode 0700) and removed with its files when the window closes.
class TTempFolder {
public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder &) = delete;
  TTempFolder &operator=(const TTempFolder &) = delete;

  // The folder with a trailing separator. A folder that has gone (a cleaner of the temporary
  // folder) is replaced by a new private one; throws TFault when none can be created.
  QString Path();

private:
  std::unique_ptr<QTemporaryDir> dir_;
};
