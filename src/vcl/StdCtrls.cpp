#include "StdCtrls.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <stdexcept>

namespace vcl {

namespace {

// The lines of a memo as a view over the document it shows: line i is text
// block i, and a final empty block is no line (text that ends in a line
// break). Changes made during an update are gathered and applied to the
// document at once when it ends, so a long batch fills the box once.
class TMemoLines final : public TStrings {
 public:
  explicit TMemoLines(QPlainTextEdit* edit) : edit_(edit) {}

  int Count() const override {
    Flush();
    const QTextDocument* document = edit_->document();
    const int blocks = document->blockCount();
    return document->lastBlock().length() > 1 ? blocks : blocks - 1;
  }

  String Strings(int Index) const override {
    if (Index < 0 || Index >= Count()) throw std::out_of_range("TMemo: line index out of range");
    return edit_->document()->findBlockByNumber(Index).text();
  }

  void AddText(QStringView Text) override {
    if (Text.isEmpty()) return;
    pending_ += Text;
    if (!Text.endsWith(u'\n')) pending_ += u'\n';
    if (!Updating()) Flush();
  }

  void Clear() override {
    pending_.clear();
    cleared_ = true;
    if (!Updating()) Flush();
  }

 protected:
  void UpdateEnded() override { Flush(); }

 private:
  void Flush() const {
    if (cleared_) {
      edit_->setPlainText(pending_);
    } else if (!pending_.isEmpty()) {
      QTextCursor end(edit_->document());
      end.movePosition(QTextCursor::End);
      end.beginEditBlock();
      // Text the user typed may lack a final line break; the new lines start below it.
      if (edit_->document()->lastBlock().length() > 1) end.insertText(QStringLiteral("\n"));
      end.insertText(pending_);
      end.endEditBlock();
    }
    pending_.clear();
    cleared_ = false;
  }

  QPlainTextEdit* edit_;
  mutable QString pending_;
  mutable bool cleared_ = false;
};

}  // namespace

TButton::TButton(QWidget* Parent, const TControlProps& props) : QPushButton(Parent), TWinControl(this, true) {
  setText(props.Caption);
  setAutoDefault(false);  // the form decides what Enter clicks
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
  Init(props);
}

TEdit::TEdit(QWidget* Parent, const TControlProps& props) : QLineEdit(Parent), TWinControl(this, true) {
  setText(props.Caption);
  Init(props);
}

TLabel::TLabel(QWidget* Parent, const TControlProps& props, const Options& options)
    : QLabel(Parent), TControl(this) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(options.WordWrap);
  setText(props.Caption);
  Init(props);
}

TGroupBox::TGroupBox(QWidget* Parent, const TControlProps& props) : QGroupBox(Parent), TWinControl(this, false) {
  setTitle(props.Caption);
  Init(props);
}

QRect TGroupBox::AlignRect() const {
  return rect().adjusted(2, 2 + QFontMetrics(font()).height(), -2, -2);
}

void TGroupBox::resizeEvent(QResizeEvent* event) {
  AlignControls(this);
  QGroupBox::resizeEvent(event);
}

TMemo::TMemo(QWidget* Parent, const TControlProps& props, const Options& options)
    : QPlainTextEdit(Parent),
      TWinControl(this, true),
      Lines(options.Store == lsList ? static_cast<TStrings*>(new TStringList) : new TMemoLines(this)),
      wantReturns_(options.WantReturns) {
  const bool vertical = options.ScrollBars == ssVertical || options.ScrollBars == ssBoth;
  const bool horizontal = options.ScrollBars == ssHorizontal || options.ScrollBars == ssBoth;
  setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setLineWrapMode(options.WordWrap && !horizontal ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  setTabChangesFocus(!options.WantTabs);
  Init(props);
  SetTabStops();
  Lines->AddText(props.Caption);
}

TMemo::~TMemo() { delete Lines; }

void TMemo::SetTabStops() {
  // As in the system's text boxes: a tab stop every 32 dialog units, that
  // is every 8 average widths of the Latin letters in the box's font.
  static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  setTabStopDistance(8 * QFontMetricsF(font()).horizontalAdvance(letters) / letters.size());
}

void TMemo::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) SetTabStops();
  QPlainTextEdit::changeEvent(event);
}

TComboBox::TComboBox(QWidget* Parent, const TControlProps& props, const Options& options)
    : QComboBox(Parent), TWinControl(this, true) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);  // Enter never adds the text to the list
  setMaxVisibleItems(options.DropDownCount);
  // A pasted text of any length is kept whole; the line edit's own limit is 32,767.
  lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  lineEdit()->setContextMenuPolicy(Qt::DefaultContextMenu);  // paste with the mouse, too
  lineEdit()->installEventFilter(this);
  Init(props);
  setEditText(props.Caption);
}

void TComboBox::Clear() {
  clear();
  clearEditText();
}

std::u16string TComboBox::KeyPress(const std::u16string& chars) {
  std::u16string kept;
  kept.reserve(chars.size());
  for (char16_t c : chars) {
    WideChar key = c;
    OnKeyPress(this, key);
    if (key != 0) kept.push_back(key);
  }
  return kept;
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
  const std::u16string typed = OnKeyPress ? KeyPressChars(*event) : std::u16string();
  if (typed.empty()) {
    QComboBox::keyPressEvent(event);
    return;
  }
  const std::u16string kept = KeyPress(typed);
  if (kept == typed) {
    QComboBox::keyPressEvent(event);
  } else if (kept.empty()) {
    event->accept();  // the handler swallowed the key
  } else {
    // The handler changed the character: the box gets the new one as typed text.
    QKeyEvent changed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromStdU16String(kept));
    QComboBox::keyPressEvent(&changed);
    event->setAccepted(changed.isAccepted());
  }
}

void TComboBox::inputMethodEvent(QInputMethodEvent* event) {
  const std::u16string typed = OnKeyPress ? event->commitString().toStdU16String() : std::u16string();
  if (typed.empty()) {
    QComboBox::inputMethodEvent(event);
    return;
  }
  const std::u16string kept = KeyPress(typed);
  if (kept == typed) {
    QComboBox::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent changed(event->preeditString(), event->attributes());
  changed.setCommitString(QString::fromStdU16String(kept), event->replacementStart(), event->replacementLength());
  QComboBox::inputMethodEvent(&changed);
  event->setAccepted(changed.isAccepted());
}

void TComboBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QComboBox::mouseDoubleClickEvent(event);
  if (OnDblClick) OnDblClick(this);
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
  // A double click in the text field is a double click on the box.
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick && OnDblClick) OnDblClick(this);
  return QComboBox::eventFilter(watched, event);
}

}  // namespace vcl
