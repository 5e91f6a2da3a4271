// Dialog answers set by a test in place of the Qt dialogs, and a record of what was asked.
#pragma once

#include "app/shell_dialogs.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <vector>

class TFakeDialogs : public TShellDialogs {
public:
  // Answers: the path the next file dialog returns (empty: cancelled), Yes or No, and the
  // answer to the unsaved-edits question.
  QString openPath, savePath, folder;
  bool yes = false;
  TSaveChangesAnswer saveChanges = TSaveChangesAnswer::Cancel;

  // What was asked.
  std::vector<TFileDialogRequest> openSpecs, saveSpecs, folderSpecs;
  QStringList informations, errors, questions, saveChangesQuestions, opened;

  QString AskOpenPath(QWidget *, const TFileDialogRequest &request) override {
    openSpecs.push_back(request);
    return openPath;
  }
  QString AskSavePath(QWidget *, const TFileDialogRequest &request) override {
    saveSpecs.push_back(request);
    return savePath;
  }
  QString AskFolder(QWidget *, const TFileDialogRequest &request) override {
    folderSpecs.push_back(request);
    return folder;
  }
  void ShowInformation(QWidget *, const QString &text) override { informations << text; }
  void ShowError(QWidget *, const QString &text) override { errors << text; }
  bool AskYesNo(QWidget *, const QString &text) override {
    questions << text;
    return yes;
  }
  TSaveChangesAnswer AskSaveChanges(QWidget *, const QString &text) override {
    saveChangesQuestions << text;
    return saveChanges;
  }
  void OpenWithApplication(const QString &path) override { opened << path; }
};

// Points the program's settings at folder, so that a test neither reads nor writes the user's.
inline void UseScratchSettings(const QString &folder) {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
