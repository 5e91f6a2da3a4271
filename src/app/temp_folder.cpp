// A private temporary folder per run: a fixed shared path could be taken over by another user.
#include "app/temp_folder.h"

#include "input/fault.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

TTempFolder::TTempFolder() = default;
TTempFolder::~TTempFolder() = default;

QString TTempFolder::Path() {
  if (!dir_ || !dir_->isValid() || !QFileInfo(dir_->path()).isDir()) {
    // mkdtemp creates the folder with mode 0700 under a name nobody can guess beforehand.
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/Talvoren-XXXXXX");
    if (!dir->isValid())
      throw TFault("Privremena mapa za proračun se ne može stvoriti u \"" +
                   QDir::tempPath().toStdString() + "\": " + dir->errorString().toStdString() +
                   ".");
    dir_ = std::move(dir);
  }
  return dir_->path() + "/";
}
