// The dialogs and message boxes the window asks through, and opening a file with the
// application associated with it. Tests put their own answers in place of the Qt dialogs.
#pragma once

#include <QString>

class QWidget;

// A file dialog's filter (Qt form: "Text (*.ext);;Other (*.x)"), default extension without the
// dot, the file name proposed (no folder) and the folder it starts in (empty: the last one).
struct TFileDialogRequest {
  QString filter;
  QString defaultSuffix;
  QString initialName;
  QString directory;
};

enum class TSaveChangesAnswer { Save, Discard, Cancel };

class TShellDialogs {
public:
  virtual ~TShellDialogs() = default;
  // The chosen file, or empty when the user cancels.
  virtual QString AskOpenPath(QWidget *parent, const TFileDialogRequest &request) = 0;
  // The chosen file, or empty when the user cancels; asks before overwriting an existing file.
  virtual QString AskSavePath(QWidget *parent, const TFileDialogRequest &request) = 0;
  // An existing folder (the request's directory to start in), or empty when the user cancels.
  virtual QString AskFolder(QWidget *parent, const TFileDialogRequest &request) = 0;
  // Information box with an OK button.
  virtual void ShowInformation(QWidget *parent, const QString &text) = 0;
  // Error box with an OK button.
  virtual void ShowError(QWidget *parent, const QString &text) = 0;
  // Information box with Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget *parent, const QString &text) = 0;
  // Whether edits that were not saved are to be saved first, thrown away, or the action dropped.
  virtual TSaveChangesAnswer AskSaveChanges(QWidget *parent, const QString &text) = 0;
  // Opens the file with the application the desktop associates with it.
  virtual void OpenWithApplication(const QString &path) = 0;
};

// The real dialogs: Qt's file dialogs and message boxes, titled "Talvoren"; the open dialog and
// the save dialog each start in the folder last used with it.
class TQtShellDialogs : public TShellDialogs {
public:
  QString AskOpenPath(QWidget *parent, const TFileDialogRequest &request) override;
  QString AskSavePath(QWidget *parent, const TFileDialogRequest &request) override;
  QString AskFolder(QWidget *parent, const TFileDialogRequest &request) override;
  void ShowInformation(QWidget *parent, const QString &text) override;
  void ShowError(QWidget *parent, const QString &text) override;
  bool AskYesNo(QWidget *parent, const QString &text) override;
  TSaveChangesAnswer AskSaveChanges(QWidget *parent, const QString &text) override;
  void OpenWithApplication(const QString &path) override;

private:
  QString openDir_, saveDir_;
};
