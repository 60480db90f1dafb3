// The toolkit's own line edit alone in a window, for the end-to-end key
// table: the same keys typed here and in the window's query box must leave
// the same text and caret.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Reference boxes"));
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QLineEdit(&window);
  layout->addWidget(edit);
  window.resize(400, 60);
  window.show();
  edit->setFocus();
  return QApplication::exec();
}
