// The yardsticks for the program's start-up: a bare Qt window with the
// program's client size; given "text", the same window drawing a line in
// the program's font, which any Japanese Qt window pays for; given
// "widgets", the Qt widgets the program's window is made of (four list
// boxes of names, five buttons, seven picture panels and a line of menu
// text), with none of the program's own work, whose panels all change
// their pictures at the right arrow key, as a month step changes KAVO's.
// It stays open until it is ended.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <cstring>

namespace {

QFont ProgramFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(16);
  return font;
}

// A panel that shows a picture of its own, as the program's panels do.
class PicturePanel : public QWidget {
 public:
  PicturePanel(QWidget* parent, QRect place) : QWidget(parent), picture_(place.size(), QImage::Format_RGB32) {
    setGeometry(place);
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.fill(Qt::white);
  }

  // A new picture, as a month step paints.
  void Step() {
    shade_ = (shade_ + 1) % 64;
    picture_.fill(QColor(255 - shade_, 255, 255));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

 private:
  QImage picture_;
  int shade_ = 0;
};

class BareWindow : public QWidget {
 public:
  explicit BareWindow(bool withText) : withText_(withText) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Right) return QWidget::keyPressEvent(event);
    for (QObject* child : children())
      if (auto* panel = dynamic_cast<PicturePanel*>(child)) panel->Step();
  }

  void paintEvent(QPaintEvent*) override {
    if (!withText_) return;
    QPainter painter(this);
    painter.setFont(ProgramFont());
    painter.drawText(QPoint(8, 24), QStringLiteral("バイオリズム 2026年12月 身体 感情 知性"));
  }

 private:
  bool withText_;
};

void AddProgramWidgets(QWidget& window) {
  const QStringList names = {QStringLiteral("山田太郎"), QStringLiteral("山田花子"), QStringLiteral("鈴木一郎"),
                             QStringLiteral("佐藤次郎"), QStringLiteral("高橋三郎"), QStringLiteral("田中美咲"),
                             QStringLiteral("伊藤健太"), QStringLiteral("渡辺由美")};
  // The window itself takes the keys.
  window.setFocusPolicy(Qt::StrongFocus);
  for (int i = 0; i < 4; ++i) {
    auto* list = new QListWidget(&window);
    list->setFocusPolicy(Qt::NoFocus);
    list->setGeometry(4, 4 + i * 86, 120, 80);
    list->addItems(names);
    list->setCurrentRow(0);
  }
  const QStringList labels = {QStringLiteral("今月に戻る(&B)"), QStringLiteral("前月(&V)"), QStringLiteral("前年(&C)"),
                              QStringLiteral("翌月(&N)"), QStringLiteral("翌年(&M)")};
  for (int i = 0; i < labels.size(); ++i) {
    auto* button = new QPushButton(labels[i], &window);
    button->setGeometry(130 + i * 98, 360, 94, 26);
    button->setFocusPolicy(Qt::NoFocus);
  }
  for (int i = 0; i < 3; ++i) new PicturePanel(&window, QRect(130, 4 + i * 110, 490, 104));
  for (int i = 0; i < 4; ++i) new PicturePanel(&window, QRect(130 + i * 122, 334, 118, 22));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool widgets = argc > 1 && std::strcmp(argv[1], "widgets") == 0;
  if (widgets) QApplication::setFont(ProgramFont());
  BareWindow window(widgets || (argc > 1 && std::strcmp(argv[1], "text") == 0));
  window.setFixedSize(624, 390);
  if (widgets) AddProgramWidgets(window);
  window.show();
  return application.exec();
}
