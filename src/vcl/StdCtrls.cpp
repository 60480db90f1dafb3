#include "StdCtrls.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <limits>
#include <utility>
#include <stdexcept>

namespace vcl {

namespace {

// The lines of a memo as a view over the text it shows: line i runs up to
// the i-th line break, and a final empty line is no line (text that ends in
// a line break). Changes made during an update are gathered and applied at
// once when it ends, so a long batch fills the box once.
class TMemoLines final : public TStrings {
 public:
  explicit TMemoLines(LinesView* view) : view_(view) {}

  int Count() const override {
    Flush();
    const qsizetype lines = view_->LineCount();
    return static_cast<int>(view_->Line(lines - 1).isEmpty() ? lines - 1 : lines);
  }

  String Strings(int Index) const override {
    if (Index < 0 || Index >= Count()) throw std::out_of_range("TMemo: line index out of range");
    return view_->Line(Index).toString();
  }

  void AddText(QStringView Text) override {
    if (Text.isEmpty()) return;
    pending_ += Text;
    if (!Text.endsWith(u'\n')) pending_ += u'\n';
    if (!Updating()) Flush();
  }

  void AddText(std::size_t Length, const std::function<void(char16_t*)>& Write) override {
    if (Length == 0) return;
    String text(static_cast<qsizetype>(Length), Qt::Uninitialized);
    Write(reinterpret_cast<char16_t*>(text.data()));
    if (!text.endsWith(u'\n')) text += u'\n';
    // The common case, a box just cleared for a batch, keeps the text itself.
    if (pending_.isEmpty()) {
      pending_ = std::move(text);
    } else {
      pending_ += text;
    }
    if (!Updating()) Flush();
  }

  void Clear() override {
    pending_ = QString();
    cleared_ = true;
    if (!Updating()) Flush();
  }

 protected:
  void UpdateEnded() override { Flush(); }

 private:
  void Flush() const {
    if (cleared_) {
      view_->setPlainText(std::exchange(pending_, QString()));
    } else if (!pending_.isEmpty()) {
      // Text the user typed may lack a final line break; the new lines start below it.
      if (!view_->Line(view_->LineCount() - 1).isEmpty()) pending_.prepend(u'\n');
      view_->AppendText(std::exchange(pending_, QString()));
    }
    cleared_ = false;
  }

  LinesView* view_;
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
    : LinesView(Parent),
      TWinControl(this, true),
      Lines(options.Store == lsList ? static_cast<TStrings*>(new TStringList) : new TMemoLines(this)),
      wantReturns_(options.WantReturns) {
  const bool vertical = options.ScrollBars == ssVertical || options.ScrollBars == ssBoth;
  const bool horizontal = options.ScrollBars == ssHorizontal || options.ScrollBars == ssBoth;
  setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  SetWordWrap(options.WordWrap && !horizontal);
  SetWantTabs(options.WantTabs);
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
  LinesView::changeEvent(event);
}

TComboBox::TComboBox(QWidget* Parent, const TControlProps& props, const Options& options)
    : QComboBox(Parent), TWinControl(this, true), edit_(new LongLineEdit(this)) {
  // The box draws its frame and arrow as an editable one; the text field
  // inside is our own, which takes texts of any length at once.
  setInsertPolicy(QComboBox::NoInsert);  // Enter never adds the text to the list
  setMaxVisibleItems(options.DropDownCount);
  setAttribute(Qt::WA_InputMethodEnabled);
  edit_->setObjectName(QString::fromUtf8(props.Name) + QStringLiteral("Edit"));
  edit_->setFocusPolicy(Qt::ClickFocus);
  edit_->setFocusProxy(this);  // the box keeps the focus and hands its keys on
  connect(edit_, &LongLineEdit::doubleClicked, this, [this] {
    if (OnDblClick) OnDblClick(this);
  });
  connect(edit_, &LongLineEdit::textEdited, this, [this] { emit editTextChanged(edit_->text()); });
  Init(props);
  SetText(props.Caption);
  PlaceEditor();
}

void TComboBox::Clear() {
  clear();
  edit_->setText(QString());
}

QWidget* TComboBox::EmptyList() const { return emptyList_; }

void TComboBox::showPopup() {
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

void TComboBox::hidePopup() {
  if (emptyList_) emptyList_->hide();
  QComboBox::hidePopup();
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
  const std::u16string kept = typed.empty() ? typed : KeyPress(typed);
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

void TComboBox::inputMethodEvent(QInputMethodEvent* event) {
  const std::u16string typed = OnKeyPress ? event->commitString().toStdU16String() : std::u16string();
  const std::u16string kept = typed.empty() ? typed : KeyPress(typed);
  if (kept == typed) {
    edit_->HandleInputMethod(event);
    return;
  }
  QInputMethodEvent changed(event->preeditString(), event->attributes());
  changed.setCommitString(QString::fromStdU16String(kept), event->replacementStart(), event->replacementLength());
  edit_->HandleInputMethod(&changed);
  event->setAccepted(changed.isAccepted());
}

QVariant TComboBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  const QVariant answer = edit_->HandleInputMethodQuery(query);
  if (query == Qt::ImCursorRectangle) return answer.toRect().translated(edit_->pos());
  return answer.isValid() ? answer : QComboBox::inputMethodQuery(query);
}

void TComboBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QComboBox::mouseDoubleClickEvent(event);
  if (OnDblClick) OnDblClick(this);
}

void TComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) edit_->selectAll();
  edit_->SetFocused(true);
}

void TComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  edit_->SetFocused(false);
}

void TComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.editable = true;
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
}

void TComboBox::PlaceEditor() {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.editable = true;
  edit_->setGeometry(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

void TComboBox::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  PlaceEditor();
}

void TComboBox::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) PlaceEditor();
}

}  // namespace vcl
