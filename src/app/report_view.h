// The report page: the HTML page in a web view (Qt WebEngine), or the same page in a rich-text
// view when no web view can be created or its browser process does not run.
#pragma once

#include <QUrl>
#include <QWidget>

class QStackedLayout;
class QTextBrowser;
class QWebEngineView;

class TReportView : public QWidget {
  Q_OBJECT
public:
  // Without useWebView (or without WebEngine in the build) only the rich-text view is used.
  explicit TReportView(bool useWebView, QWidget *parent = nullptr);

  bool HasWebView() const { return web_ != nullptr; }
  // Shows the page file (its pictures are read from beside it), also when it has the same
  // name as the page shown.
  void LoadPage(const QString &path);
  QUrl PageUrl() const { return url_; }

  QTextBrowser *TextView() const { return text_; }
  QWebEngineView *WebView() const { return web_; }

signals:
  // The web view finished loading a page (ok: without error).
  void PageLoaded(bool ok);

private:
  // The browser process stopped: from now on the rich-text view shows the page.
  void FallBackToTextView();

  QStackedLayout *stack_ = nullptr;
  QTextBrowser *text_ = nullptr;
  QWebEngineView *web_ = nullptr;
  QUrl url_;
};

// Sets up the process for Qt WebEngine before the application object exists: shared OpenGL
// contexts, and Chromium's sandbox off when running as root (it refuses to start there
// otherwise; the pages shown are our own generated files).
void PrepareWebEngine();
