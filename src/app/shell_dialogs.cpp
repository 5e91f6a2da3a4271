// Qt's file dialogs and message boxes behind the window's dialog interface.
#include "app/shell_dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

const QString BoxTitle = QStringLiteral("Talvoren");

// Runs a file dialog set up from request; the chosen file or empty. dir is the folder the dialog
// of this kind last used, updated on success.
QString RunFileDialog(QWidget *parent, const TFileDialogRequest &request,
                      QFileDialog::AcceptMode mode, QString &dir) {
  // The dialog is an object rather than one of Qt's static calls, so that mode, suffix and
  // proposed name can be set before it runs.
  QFileDialog dialog(parent, BoxTitle);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilter(request.filter);
  // Qt appends this suffix only when the typed name has none.
  dialog.setDefaultSuffix(request.defaultSuffix);
  // A folder in the request wins over the remembered one; with both empty, the dialog keeps Qt's
  // own starting folder.
  const QString start = !request.directory.isEmpty() ? request.directory : dir;
  if (!start.isEmpty()) dialog.setDirectory(start);
  // This follows setDirectory because the proposed name has no folder and is looked up in the
  // dialog's current one.
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  // Cancelling leaves before dir is written, so the remembered folder stays as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().first();
  // dir refers to the caller's openDir_ or saveDir_, so this assignment is what the next dialog of
  // that kind starts from; /a/b/x.txt leaves /a/b.
  dir = QFileInfo(path).absolutePath();
  return path;
}

} // namespace

QString TQtShellDialogs::AskOpenPath(QWidget *parent, const TFileDialogRequest &request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptOpen, openDir_);
}

QString TQtShellDialogs::AskSavePath(QWidget *parent, const TFileDialogRequest &request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptSave, saveDir_);
}

QString TQtShellDialogs::AskFolder(QWidget *parent, const TFileDialogRequest &request) {
  // Choosing a folder shares saveDir_ with the save dialog: a folder picked here is also where the
  // next save starts, and the other way round.
  const QString folder = QFileDialog::getExistingDirectory(
      parent, BoxTitle, request.directory.isEmpty() ? saveDir_ : request.directory);
  if (!folder.isEmpty()) saveDir_ = folder;
  return folder;
}

void TQtShellDialogs::ShowInformation(QWidget *parent, const QString &text) {
  QMessageBox::information(parent, BoxTitle, text, QMessageBox::Ok);
}

void TQtShellDialogs::ShowError(QWidget *parent, const QString &text) {
  QMessageBox::critical(parent, BoxTitle, text, QMessageBox::Ok);
}

bool TQtShellDialogs::AskYesNo(QWidget *parent, const QString &text) {
  QMessageBox box(QMessageBox::Information, BoxTitle, text, QMessageBox::Yes | QMessageBox::No,
                  parent);
  // Only the captions change; the buttons keep their standard identifiers, which is what exec
  // returns.
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Da"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Ne"));
  // Escape or closing the box counts as No, so the caller goes ahead only on an explicit Yes.
  return box.exec() == QMessageBox::Yes;
}

TSaveChangesAnswer TQtShellDialogs::AskSaveChanges(QWidget *parent, const QString &text) {
  QMessageBox box(QMessageBox::Question, BoxTitle, text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.button(QMessageBox::Save)->setText(QStringLiteral("Spremi"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("Ne spremaj"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Odustani"));
  // Enter saves, so a hasty key press does not discard edits.
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
  case QMessageBox::Save:
    return TSaveChangesAnswer::Save;
  case QMessageBox::Discard:
    return TSaveChangesAnswer::Discard;
  // Cancel, Escape and closing the box all end here, so no edits are thrown away without the
  // Discard button.
  default:
    return TSaveChangesAnswer::Cancel;
  }
}

void TQtShellDialogs::OpenWithApplication(const QString &path) {
  // fromLocalFile takes the text as a path, so characters such as # or % in a file name are not
  // read as URL syntax.
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
