// The standard controls on Qt widgets.
#include "QtBackend.h"

#include "StdCtrls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <stdexcept>

namespace vcl {

namespace {

QWidget* ParentWidget(const TWinControl* parent) { return qt::Widget(parent); }

template <class W>
W* Made(TNativeHandle& native, W* widget) {
  native.reset(new TNativeControl{widget});
  return widget;
}

QPlainTextEdit* MemoWidget(const TMemo* memo) { return qt::Widget<QPlainTextEdit>(memo); }
QComboBox* ComboWidget(const TComboBox* box) { return qt::Widget<QComboBox>(box); }

// The lines of a memo as a view over the document it shows: line i is text
// block i, and a final empty block is no line (text that ends in a line
// break). Changes made during an update are gathered and applied to the
// document at once when it ends, so a long batch fills the box once.
class TMemoLines final : public TStrings {
 public:
  explicit TMemoLines(const TMemo* memo) : memo_(memo) {}

  int Count() const override {
    Flush();
    const QTextDocument* document = Edit()->document();
    const int blocks = document->blockCount();
    return document->lastBlock().length() > 1 ? blocks : blocks - 1;
  }

  String Strings(int Index) const override {
    if (Index < 0 || Index >= Count()) throw std::out_of_range("TMemo: line index out of range");
    return qt::FromQString(Edit()->document()->findBlockByNumber(Index).text());
  }

  void AddText(std::u16string_view Text) override {
    if (Text.empty()) return;
    pending_ += QStringView(Text.data(), static_cast<qsizetype>(Text.size()));
    if (Text.back() != u'\n') pending_ += u'\n';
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
  QPlainTextEdit* Edit() const { return MemoWidget(memo_); }

  void Flush() const {
    QPlainTextEdit* edit = Edit();
    if (cleared_) {
      edit->setPlainText(pending_);
    } else if (!pending_.isEmpty()) {
      QTextCursor end(edit->document());
      end.movePosition(QTextCursor::End);
      end.beginEditBlock();
      // Text the user typed may lack a final line break; the new lines start below it.
      if (edit->document()->lastBlock().length() > 1) end.insertText(QStringLiteral("\n"));
      end.insertText(pending_);
      end.endEditBlock();
    }
    pending_.clear();
    cleared_ = false;
  }

  const TMemo* memo_;
  mutable QString pending_;
  mutable bool cleared_ = false;
};

class MemoWidgetImpl final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  void SetTabStops() {
    // As in the system's text boxes: a tab stop every 32 dialog units, that
    // is every 8 average widths of the Latin letters in the box's font.
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    setTabStopDistance(8 * QFontMetricsF(font()).horizontalAdvance(letters) / letters.size());
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) SetTabStops();
    QPlainTextEdit::changeEvent(event);
  }
};

class ComboWidgetImpl final : public QComboBox {
 public:
  ComboWidgetImpl(QWidget* parent, TComboBox* control) : QComboBox(parent), control_(control) {}
  void Watch() { lineEdit()->installEventFilter(this); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const std::u16string typed = control_->OnKeyPress ? qt::KeyPressChars(*event) : std::u16string();
    if (typed.empty()) {
      QComboBox::keyPressEvent(event);
      return;
    }
    const std::u16string kept = control_->KeyPress(typed);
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

  void inputMethodEvent(QInputMethodEvent* event) override {
    const std::u16string typed =
        control_->OnKeyPress ? event->commitString().toStdU16String() : std::u16string();
    if (typed.empty()) {
      QComboBox::inputMethodEvent(event);
      return;
    }
    const std::u16string kept = control_->KeyPress(typed);
    if (kept == typed) {
      QComboBox::inputMethodEvent(event);
      return;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(QString::fromStdU16String(kept), event->replacementStart(), event->replacementLength());
    QComboBox::inputMethodEvent(&changed);
    event->setAccepted(changed.isAccepted());
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QComboBox::mouseDoubleClickEvent(event);
    control_->DblClick();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A double click in the text field is a double click on the box.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick) control_->DblClick();
    return QComboBox::eventFilter(watched, event);
  }

 private:
  TComboBox* control_;
};

}  // namespace

TButton::TButton(TWinControl* Parent, const TControlProps& props) : TWinControl(Parent, true) {
  auto* button = Made(native_, new QPushButton(ParentWidget(Parent)));
  button->setText(qt::ToQString(props.Caption));
  button->setAutoDefault(false);  // the form decides what Enter clicks
  QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
  Init(props);
}

String TButton::Caption() const { return qt::FromQString(qt::Widget<QPushButton>(this)->text()); }

void TButton::SetDefault(bool value) {
  default_ = value;
  qt::Widget<QPushButton>(this)->setDefault(value);  // the skin draws the default button apart
}

TEdit::TEdit(TWinControl* Parent, const TControlProps& props) : TWinControl(Parent, true) {
  Made(native_, new QLineEdit(ParentWidget(Parent)))->setText(qt::ToQString(props.Caption));
  Init(props);
}

String TEdit::Text() const { return qt::FromQString(qt::Widget<QLineEdit>(this)->text()); }

void TEdit::SetText(const String& value) { qt::Widget<QLineEdit>(this)->setText(qt::ToQString(value)); }

TLabel::TLabel(TWinControl* Parent, const TControlProps& props, const Options& options)
    : TControl(Parent), wordWrap_(options.WordWrap) {
  auto* label = Made(native_, new QLabel(ParentWidget(Parent)));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(options.WordWrap);
  label->setText(qt::ToQString(props.Caption));
  Init(props);
}

String TLabel::Caption() const { return qt::FromQString(qt::Widget<QLabel>(this)->text()); }

TGroupBox::TGroupBox(TWinControl* Parent, const TControlProps& props) : TWinControl(Parent, false) {
  Made(native_, new QGroupBox(ParentWidget(Parent)))->setTitle(qt::ToQString(props.Caption));
  Init(props);
}

String TGroupBox::Caption() const { return qt::FromQString(qt::Widget<QGroupBox>(this)->title()); }

TRect TGroupBox::AlignRect() const {
  const int caption = QFontMetrics(qt::Widget(this)->font()).height();
  return {2, 2 + caption, Width() - 2, Height() - 2};
}

TMemo::TMemo(TWinControl* Parent, const TControlProps& props, const Options& options)
    : TWinControl(Parent, true),
      Lines(options.Store == lsList ? static_cast<TStrings*>(new TStringList) : new TMemoLines(this)),
      options_(options) {
  auto* edit = Made(native_, new MemoWidgetImpl(ParentWidget(Parent)));
  const bool vertical = options.ScrollBars == ssVertical || options.ScrollBars == ssBoth;
  const bool horizontal = options.ScrollBars == ssHorizontal || options.ScrollBars == ssBoth;
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setLineWrapMode(options.WordWrap && !horizontal ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  edit->setTabChangesFocus(!options.WantTabs);
  Init(props);
  edit->SetTabStops();
  Lines->AddText(props.Caption.View());
}

TComboBox::TComboBox(TWinControl* Parent, const TControlProps& props, const Options& options)
    : TWinControl(Parent, true) {
  auto* box = Made(native_, new ComboWidgetImpl(ParentWidget(Parent), this));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);  // Enter never adds the text to the list
  box->setMaxVisibleItems(options.DropDownCount);
  // A pasted text of any length is kept whole; the line edit's own limit is 32,767.
  box->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  box->lineEdit()->setContextMenuPolicy(Qt::DefaultContextMenu);  // paste with the mouse, too
  box->Watch();
  Init(props);
  box->setEditText(qt::ToQString(props.Caption));
}

String TComboBox::Text() const { return qt::FromQString(ComboWidget(this)->currentText()); }

void TComboBox::SetText(const String& value) { ComboWidget(this)->setEditText(qt::ToQString(value)); }

int TComboBox::ItemCount() const { return ComboWidget(this)->count(); }

void TComboBox::Clear() {
  ComboWidget(this)->clear();
  ComboWidget(this)->clearEditText();
}

}  // namespace vcl
