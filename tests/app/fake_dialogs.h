// Dialog answers set by a test in place of the Qt dialogs, and a record of what was asked.
#pragma once

#include "app/shell_dialogs.h"

#include <QString>
#include <QStringList>

#include <vector>

class TFakeDialogs : public TShellDialogs {
public:
  // Answers: the path the next file dialog returns (empty: cancelled), Yes or No, and the
  // answer to the unsaved-edits question.
  QString openPath, savePath;
  bool yes = false;
  TSaveChangesAnswer saveChanges = TSaveChangesAnswer::Cancel;

  // What was asked.
  std::vector<TFileDialogSpec> openSpecs, saveSpecs;
  QStringList informations, errors, questions, saveChangesQuestions, opened;

  QString AskOpenPath(QWidget *, const TFileDialogSpec &spec) override {
    openSpecs.push_back(spec);
    return openPath;
  }
  QString AskSavePath(QWidget *, const TFileDialogSpec &spec) override {
    saveSpecs.push_back(spec);
    return savePath;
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
