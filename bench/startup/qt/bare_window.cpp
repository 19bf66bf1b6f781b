// The yardsticks for the program's start-up: a bare Qt window with the
// program's client size and, given "text", the same window drawing a line
// in the program's font, which any Japanese Qt window pays for. It stays
// open until it is ended.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstring>

namespace {

class BareWindow : public QWidget {
 public:
  explicit BareWindow(bool withText) : withText_(withText) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!withText_) return;
    QPainter painter(this);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QPoint(8, 24), QStringLiteral("バイオリズム 2026年12月 身体 感情 知性"));
  }

 private:
  bool withText_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  BareWindow window(argc > 1 && std::strcmp(argv[1], "text") == 0);
  window.setFixedSize(624, 390);
  window.show();
  return application.exec();
}
