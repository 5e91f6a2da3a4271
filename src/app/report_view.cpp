// The report page's views.
#include "app/report_view.h"

#include <QCoreApplication>
#include <QStackedLayout>
#include <QTextBrowser>

#ifdef TALVOREN_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#endif

#include <cstdlib>
#include <unistd.h>

namespace {

#ifdef TALVOREN_WEBENGINE
// A page that keeps script messages to itself: nothing of them reaches the user.
class TQuietPage : public QWebEnginePage {
public:
  using QWebEnginePage::QWebEnginePage;

protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int,
                                const QString &) override {}
};
#endif

} // namespace

void PrepareWebEngine() {
#ifdef TALVOREN_WEBENGINE
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
#endif
}

TReportView::TReportView(bool useWebView, QWidget *parent) : QWidget(parent) {
  stack_ = new QStackedLayout(this);
  text_ = new QTextBrowser(this);
  text_->setReadOnly(true);
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setOpenLinks(false);
  stack_->addWidget(text_);
#ifdef TALVOREN_WEBENGINE
  if (useWebView) {
    web_ = new QWebEngineView(this);
    auto *page = new TQuietPage(web_);
    page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    web_->setPage(page);
    // Only the report's pages count as loaded, not the empty page below.
    connect(web_, &QWebEngineView::loadFinished, this, [this](bool ok) {
      if (web_ && web_->url() == url_) emit PageLoaded(ok);
    });
    connect(web_, &QWebEngineView::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
              if (status != QWebEnginePage::NormalTerminationStatus) FallBackToTextView();
            });
    stack_->addWidget(web_);
    stack_->setCurrentWidget(web_);
    // The browser's drawing surface comes with its first page and turns the window into one
    // that OpenGL composes: the whole window went black for a moment when that happened on
    // opening the report page. An empty page at once makes it happen while the window appears.
    web_->setUrl(QUrl(QStringLiteral("about:blank")));
  }
#else
  (void)useWebView;
#endif
}

void TReportView::LoadPage(const QString &path) {
  url_ = QUrl::fromLocalFile(path);
#ifdef TALVOREN_WEBENGINE
  if (web_) {
    web_->load(url_);
    return;
  }
#endif
  // The rich-text view reads the file and its pictures again only for a new source.
  if (text_->source() == url_)
    text_->reload();
  else
    text_->setSource(url_);
}

void TReportView::FallBackToTextView() {
#ifdef TALVOREN_WEBENGINE
  if (!web_) return;
  QWebEngineView *web = web_;
  web_ = nullptr;
  stack_->setCurrentWidget(text_);
  web->deleteLater();
  if (!url_.isEmpty()) LoadPage(url_.toLocalFile());
#endif
}
