// The standard controls on Qt widgets.
#include "QtBackend.h"

#include "MemoLines.h"
#include "StdCtrls.h"

#include "LinesView.h"
#include "LongLineEdit.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <utility>

namespace vcl {

namespace {

QWidget* ParentWidget(const TWinControl* parent) { return qt::Widget(parent); }

template <class W>
W* Made(TNativeHandle& native, W* widget) {
  native.reset(new TNativeControl{widget});
  return widget;
}

QComboBox* ComboWidget(const TComboBox* box) { return qt::Widget<QComboBox>(box); }

// The lines of a memo over the LinesView it shows. What is added during an
// update is gathered in a QString, which the view takes whole when the
// update ends (or a read needs it), so that a long batch fills the box once.
class QtMemoLines final : public TMemoLines {
 public:
  explicit QtMemoLines(const TMemo* memo) : memo_(memo) {}

 protected:
  int DocumentLineCount() const override {
    Flush();
    return static_cast<int>(View()->LineCount());
  }

  String DocumentLine(int Index) const override {
    Flush();
    const QStringView line = View()->Line(Index);
    return String(
        std::u16string_view(reinterpret_cast<const char16_t*>(line.utf16()), static_cast<std::size_t>(line.size())));
  }

  bool LastLineEmpty() const override {
    if (cleared_ && pending_.isEmpty()) return true;
    if (!pending_.isEmpty()) return pending_.endsWith(u'\n');
    return View()->Line(View()->LineCount() - 1).isEmpty();
  }

  void ClearDocument() override {
    pending_ = QString();
    cleared_ = true;
    FlushUnlessUpdating();
  }

  void AppendToDocument(std::u16string_view Text) override {
    pending_ += QStringView(Text.data(), static_cast<qsizetype>(Text.size()));
    FlushUnlessUpdating();
  }

  void AppendPiecesToDocument(std::size_t Length, const TTextPieces& Pieces) override {
    pending_.reserve(pending_.size() + static_cast<qsizetype>(Length) + 1);  // and the final break, if needed
    Pieces([&](std::u16string_view piece) {
      pending_ += QStringView(piece.data(), static_cast<qsizetype>(piece.size()));
    });
    FlushUnlessUpdating();
  }

  void UpdateEnded() override { Flush(); }

 private:
  LinesView* View() const { return qt::Widget<LinesView>(memo_); }

  void FlushUnlessUpdating() {
    if (!Updating()) Flush();
  }

  void Flush() const {
    if (cleared_) {
      View()->setPlainText(std::exchange(pending_, QString()));
    } else if (!pending_.isEmpty()) {
      View()->AppendText(std::exchange(pending_, QString()));
    }
    cleared_ = false;
  }

  const TMemo* memo_;
  mutable QString pending_;
  mutable bool cleared_ = false;
};

class MemoWidgetImpl final : public LinesView {
 public:
  using LinesView::LinesView;
  void SetTabStops() {
    // As in the system's text boxes: a tab stop every 32 dialog units, that
    // is every 8 average widths of the Latin letters in the box's font.
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    setTabStopDistance(8 * QFontMetricsF(font()).horizontalAdvance(letters) / letters.size());
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) SetTabStops();
    LinesView::changeEvent(event);
  }
};

// An editable combo box whose text field is our own LongLineEdit, which
// takes texts of any length at once; the box draws its frame and arrow as
// an editable one and hands its keys on to the field.
class ComboWidgetImpl final : public QComboBox {
 public:
  ComboWidgetImpl(QWidget* parent, TComboBox* control)
      : QComboBox(parent), control_(control), edit_(new LongLineEdit(this)) {}

  LongLineEdit* Editor() const { return edit_; }

  void PlaceEditor() {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.editable = true;
    edit_->setGeometry(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
  }

  void showPopup() override {
    if (count() > 0) {
      QComboBox::showPopup();
      return;
    }
    // The toolkit shows nothing for an empty list; the system's combo box
    // drops down an empty list one item high.
    if (!emptyList_) {
      emptyList_ = new QListView(this);
      emptyList_->setWindowFlags(Qt::Popup);
      emptyList_->setObjectName(objectName() + QStringLiteral("List"));
      emptyList_->setModel(model());
    }
    const int frame = 2 * emptyList_->frameWidth();
    emptyList_->setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(width(), fontMetrics().height() + frame)));
    emptyList_->show();
  }

  void hidePopup() override {
    if (emptyList_) emptyList_->hide();
    QComboBox::hidePopup();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const std::u16string typed = control_->OnKeyPress ? qt::KeyPressChars(*event) : std::u16string();
    const std::u16string kept = typed.empty() ? typed : control_->KeyPress(typed);
    if (!typed.empty() && kept.empty()) {
      event->accept();  // the handler swallowed the key
      return;
    }
    if (kept != typed) {
      // The handler changed the character: the field gets the new one as typed text.
      QKeyEvent changed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromStdU16String(kept));
      edit_->HandleKey(&changed);
      event->setAccepted(changed.isAccepted());
      return;
    }
    edit_->HandleKey(event);
    if (!event->isAccepted()) QComboBox::keyPressEvent(event);  // the list's keys (F4, Alt+Down)
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    const std::u16string typed = control_->OnKeyPress ? event->commitString().toStdU16String() : std::u16string();
    const std::u16string kept = typed.empty() ? typed : control_->KeyPress(typed);
    if (kept == typed) {
      edit_->HandleInputMethod(event);
      return;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(QString::fromStdU16String(kept), event->replacementStart(), event->replacementLength());
    edit_->HandleInputMethod(&changed);
    event->setAccepted(changed.isAccepted());
  }

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    const QVariant answer = edit_->HandleInputMethodQuery(query);
    if (query == Qt::ImCursorRectangle) return answer.toRect().translated(edit_->pos());
    return answer.isValid() ? answer : QComboBox::inputMethodQuery(query);
  }

  // The Menu key (and Shift+F10) reach the box, which has the focus: the field's menu opens.
  void contextMenuEvent(QContextMenuEvent* event) override {
    QContextMenuEvent forwarded(event->reason(), edit_->mapFromGlobal(event->globalPos()), event->globalPos(),
                                event->modifiers());
    QCoreApplication::sendEvent(edit_, &forwarded);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QComboBox::mouseDoubleClickEvent(event);
    control_->DblClick();
  }

  void focusInEvent(QFocusEvent* event) override {
    QComboBox::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) edit_->selectAll();
    edit_->SetFocused(true);
  }

  void focusOutEvent(QFocusEvent* event) override {
    QComboBox::focusOutEvent(event);
    edit_->SetFocused(false);
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.editable = true;
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
  }

  void resizeEvent(QResizeEvent* event) override {
    QComboBox::resizeEvent(event);
    PlaceEditor();
  }

  void changeEvent(QEvent* event) override {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) PlaceEditor();
  }

 private:
  TComboBox* control_;
  LongLineEdit* edit_;
  QListView* emptyList_ = nullptr;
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
  auto* edit = Made(native_, new QLineEdit(ParentWidget(Parent)));
  edit->setText(qt::ToQString(props.Caption));
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { Change(); });
  Init(props);
}

String TEdit::Text() const { return qt::FromQString(qt::Widget<QLineEdit>(this)->text()); }

void TEdit::SetText(const String& value) { qt::Widget<QLineEdit>(this)->setText(qt::ToQString(value)); }

namespace {

// A one-line label that shows its caption cut with … where its width ends
// (as Win32's SS_ENDELLIPSIS draws it); the caption stays whole.
class EndEllipsisLabel final : public QLabel {
 public:
  using QLabel::QLabel;
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption) {
    caption_ = caption;
    Cut();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Cut();
  }
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) Cut();
  }

 private:
  void Cut() { setText(fontMetrics().elidedText(caption_, Qt::ElideRight, contentsRect().width())); }
  QString caption_;
};

}  // namespace

TLabel::TLabel(TWinControl* Parent, const TControlProps& props, const Options& options)
    : TControl(Parent), wordWrap_(options.WordWrap) {
  QLabel* label = options.EndEllipsis ? new EndEllipsisLabel(ParentWidget(Parent)) : new QLabel(ParentWidget(Parent));
  Made(native_, label);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(options.WordWrap);
  SetCaption(props.Caption);
  Init(props);
}

String TLabel::Caption() const {
  auto* label = qt::Widget<QLabel>(this);
  if (auto* cut = dynamic_cast<EndEllipsisLabel*>(label)) return qt::FromQString(cut->Caption());
  return qt::FromQString(label->text());
}

void TLabel::SetCaption(const String& caption) {
  auto* label = qt::Widget<QLabel>(this);
  if (auto* cut = dynamic_cast<EndEllipsisLabel*>(label)) cut->SetCaption(qt::ToQString(caption));
  else label->setText(qt::ToQString(caption));
}

// The label as the control's buddy: '&' marks the access key, Alt with it
// focuses the buddy, and the toolkit's accessibility names the control by the
// label and tells of the labelled-by relation.
void TLabel::SetFocusControl(TWinControl* control) {
  focusControl_ = control;
  qt::Widget<QLabel>(this)->setBuddy(control ? qt::Widget(control) : nullptr);
}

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
      Lines(options.Store == lsList ? static_cast<TStrings*>(new TStringList) : new QtMemoLines(this)),
      options_(options) {
  auto* view = Made(native_, new MemoWidgetImpl(ParentWidget(Parent)));
  const bool vertical = options.ScrollBars == ssVertical || options.ScrollBars == ssBoth;
  const bool horizontal = options.ScrollBars == ssHorizontal || options.ScrollBars == ssBoth;
  view->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  view->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  view->SetWordWrap(options.WordWrap && !horizontal);
  view->SetWantTabs(options.WantTabs);
  Init(props);
  view->SetTabStops();
  Lines->AddText(props.Caption.View());
}

TComboBox::TComboBox(TWinControl* Parent, const TControlProps& props, const Options& options)
    : TWinControl(Parent, true) {
  auto* box = Made(native_, new ComboWidgetImpl(ParentWidget(Parent), this));
  LongLineEdit* edit = box->Editor();
  box->setInsertPolicy(QComboBox::NoInsert);  // Enter never adds the text to the list
  box->setMaxVisibleItems(options.DropDownCount);
  box->setAttribute(Qt::WA_InputMethodEnabled);
  edit->setObjectName(QString::fromUtf8(props.Name) + QStringLiteral("Edit"));
  edit->setFocusPolicy(Qt::ClickFocus);
  edit->setFocusProxy(box);  // the box keeps the focus and hands its keys on
  QObject::connect(edit, &LongLineEdit::doubleClicked, box, [this] { DblClick(); });
  QObject::connect(edit, &LongLineEdit::textEdited, box, [box, edit] { emit box->editTextChanged(edit->text()); });
  Init(props);
  SetText(props.Caption);
  box->PlaceEditor();
}

String TComboBox::Text() const {
  return qt::FromQString(static_cast<ComboWidgetImpl*>(ComboWidget(this))->Editor()->text());
}

void TComboBox::SetText(const String& value) {
  static_cast<ComboWidgetImpl*>(ComboWidget(this))->Editor()->setText(qt::ToQString(value));
}

int TComboBox::ItemCount() const { return ComboWidget(this)->count(); }

void TComboBox::Clear() {
  ComboWidget(this)->clear();
  static_cast<ComboWidgetImpl*>(ComboWidget(this))->Editor()->clear();
}

}  // namespace vcl
