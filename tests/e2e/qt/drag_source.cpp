// A stand-in for a file manager in the end-to-end tests: a small window that
// drags the files named on its command line as text/uri-list, as a file
// manager does, when the mouse is pressed on it. Its title becomes
// "drag source: finished" once the drop target has finished with the drop.
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget {
 public:
  explicit DragSource(QList<QUrl> files) : files_(std::move(files)) {
    setWindowTitle("drag source");
    setFixedSize(120, 120);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* mime = new QMimeData;
    mime->setUrls(files_);
    // On X11 the drop's data are fetched after exec returns, so the drag
    // must outlive this call; Qt deletes it once the target has finished.
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // The title tells the test that the target has taken the drop.
    connect(drag, &QObject::destroyed, this, [this] { setWindowTitle("drag source: finished"); });
    drag->exec(Qt::CopyAction);
  }

 private:
  QList<QUrl> files_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QList<QUrl> files;
  // Percent-encoded bytes, as a file manager sends a name that is not UTF-8.
  for (int i = 1; i < argc; ++i)
    files.append(QUrl(QStringLiteral("file://") + QString::fromLatin1(QByteArray(argv[i]).toPercentEncoding("/"))));
  DragSource source(files);
  source.move(0, 0);
  source.show();
  return application.exec();
}
