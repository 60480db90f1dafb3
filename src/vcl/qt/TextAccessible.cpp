/*
 * Gives screen readers access to the text boxes on Qt. A factory, installed once, builds the
 * interfaces for a LinesView, for a LongLineEdit, and for a QComboBox with a LongLineEdit as a
 * direct child. The text interfaces read the TextEditState behind the widget and turn every edit
 * or selection request into MoveCursor and InsertText calls on that state. TextReplaced and
 * CaretMoved are called by the owners when their text or cursor changes, and post the toolkit's
 * text events only while an accessibility client is active.
 */
#include "TextAccessible.h"

#include "LinesView.h"
#include "LongLineEdit.h"
#include "TextUnits.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace vcl::accessible {

namespace {

// A text box: the widget that draws it and the state that holds its text.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  // multiLine is true for a LinesView and false for the field inside a combo box; it sets the
  // multiLine state and decides where the name comes from.
  TextBoxAccessible(QWidget* widget, TextEditState* state, bool multiLine)
      : QAccessibleWidget(widget, QAccessible::EditableText), state_(state), multiLine_(multiLine) {}

  // One object serves as the widget, text and editable-text interface, so each cast hands back
  // this same object.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    state.multiLine = multiLine_;
    state.focusable = true;
    return state;
  }

  // Value is the state's whole text, not what the widget shows.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return state_->Text();
    if (t == QAccessible::Name && !multiLine_) {
      // The field is named by its combo box (a label's buddy, or its own name).
      if (QAccessibleInterface* parent = this->parent()) return parent->text(QAccessible::Name);
    }
    return QAccessibleWidget::text(t);
  }

  // Only Value can be set: the whole text is selected and then replaced by the new text in one
  // insert.
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) return;
    state_->SelectAll();
    state_->InsertText(text);
  }

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // The state has at most one selection, so any index but 0, or no selection, reports the span 0
    // to 0.
    if (selectionIndex != 0 || !state_->HasSelection()) return;
    *startOffset = static_cast<int>(state_->SelectionStart());
    *endOffset = static_cast<int>(state_->SelectionEnd());
  }
  int selectionCount() const override { return state_->HasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    // Setting the cursor where it already is, with false, drops the selection and leaves the caret
    // in place.
    if (selectionIndex == 0) state_->MoveCursor(state_->Cursor(), false);
  }
  // The cursor is first set at startOffset with false, then moved to endOffset with true, the same
  // pair replaceText uses to mark the span it replaces.
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex != 0) return;
    state_->MoveCursor(startOffset, false);
    state_->MoveCursor(endOffset, true);
  }
  int cursorPosition() const override { return static_cast<int>(state_->Cursor()); }
  void setCursorPosition(int position) override { state_->MoveCursor(position, false); }
  // Offsets are clamped into the text. For a text of 10 characters, (4, -1) gives characters 4 to
  // 10, (8, 3) gives an empty string because end is raised to start, and (-5, 2) starts at 0.
  QString text(int startOffset, int endOffset) const override {
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, state_->Text().size());
    const qsizetype end =
        endOffset < 0 ? state_->Text().size() : std::clamp<qsizetype>(endOffset, start, state_->Text().size());
    return state_->Text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(state_->Text().size()); }
  // The state's rectangle is in widget coordinates and is moved to screen coordinates; a null
  // rectangle, meaning no such character, is passed on unmoved.
  QRect characterRect(int offset) const override {
    const QRect rect = state_->CharacterRect(offset);
    return rect.isNull() ? rect : rect.translated(widget()->mapToGlobal(QPoint(0, 0)));
  }
  // The point arrives in screen coordinates and is mapped back into the widget before the state
  // looks it up.
  int offsetAtPoint(const QPoint& point) const override {
    return static_cast<int>(state_->CharacterAt(widget()->mapFromGlobal(point)));
  }
  // Both moves pass false, so the call ends with the cursor at startIndex after first passing
  // endIndex.
  void scrollToSubstring(int startIndex, int endIndex) override {
    state_->MoveCursor(endIndex, false);
    state_->MoveCursor(startIndex, false);
  }
  // The toolkit's own answers search the whole text, and never return where
  // no word starts at the offset; ours look only near it.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType unit, int* startOffset,
                       int* endOffset) const override {
    return Answer(UnitAt(*state_, offset, unit), startOffset, endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType unit, int* startOffset,
                           int* endOffset) const override {
    return Answer(UnitBefore(*state_, offset, unit), startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType unit, int* startOffset,
                          int* endOffset) const override {
    return Answer(UnitAfter(*state_, offset, unit), startOffset, endOffset);
  }
  // No text attributes are kept: the answer is empty and covers the whole text.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    return {};
  }

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  // deleteText and insertText both end here, with empty text or an empty span; the span is
  // selected and then replaced by the insert.
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    state_->MoveCursor(startOffset, false);
    state_->MoveCursor(endOffset, true);
    state_->InsertText(text);
  }

 private:
  // Writes the span's bounds to the out parameters and returns the text between them.
  QString Answer(TextSpan span, int* startOffset, int* endOffset) const {
    *startOffset = static_cast<int>(span.start);
    *endOffset = static_cast<int>(span.end);
    return state_->Text().mid(span.start, span.end - span.start);
  }

  TextEditState* state_;
  bool multiLine_;
};

// The query box: a combo box whose text child is our field (the toolkit's
// own combo box interface knows only its own line edit).
class ComboAccessible : public QAccessibleWidget {
 public:
  // edit_ is the box's own LongLineEdit, found by the factory, and it stands in as the box's text
  // child.
  ComboAccessible(QComboBox* box, LongLineEdit* edit) : QAccessibleWidget(box, QAccessible::ComboBox), edit_(edit) {}

  // The editable combo box's actions: its list opened or closed.
  QStringList actionNames() const override {
    return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
  }
  // Both actions toggle the list: it is hidden when its view is visible and shown otherwise.
  void doAction(const QString& action) override {
    if (action != QAccessibleActionInterface::showMenuAction() && action != QAccessibleActionInterface::pressAction())
      return;
    auto* box = static_cast<QComboBox*>(widget());
    if (box->view()->isVisible()) {
      box->hidePopup();
    } else {
      box->showPopup();
    }
  }

  // The field is always child 0; the list is child 1 only while the box has a view.
  int childCount() const override { return List() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(edit_);
    if (index == 1 && List()) return QAccessible::queryAccessibleInterface(List());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == edit_) return 0;
    if (List() && child->object() == List()) return 1;
    return -1;
  }
  // The field is reported as the focused child, since it takes the box's typed text.
  QAccessibleInterface* focusChild() const override { return child(0); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return edit_->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.expandable = true;
    return state;
  }

 private:
  // The box's drop-down view; it can be null, which childCount and child check for.
  QAbstractItemView* List() const { return static_cast<QComboBox*>(widget())->view(); }

  LongLineEdit* edit_;
};

// Objects are matched by class name and then cast to that class. A QComboBox without a
// LongLineEdit as a direct child, like any other class, gets nullptr and keeps whatever interface
// the toolkit gives it.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("vcl::LinesView")) {
    auto* view = static_cast<LinesView*>(object);
    return new TextBoxAccessible(view, view->EditState(), true);
  }
  if (className == QLatin1String("vcl::LongLineEdit")) {
    auto* edit = static_cast<LongLineEdit*>(object);
    return new TextBoxAccessible(edit, edit->EditState(), false);
  }
  if (className == QLatin1String("QComboBox")) {
    auto* box = static_cast<QComboBox*>(object);
    if (auto* edit = box->findChild<LongLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
      return new ComboAccessible(box, edit);
  }
  return nullptr;
}

}  // namespace

// The static local runs its initializer only once, so repeated calls install the factory a single
// time.
void Install() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  Q_UNUSED(installed);
}

// False for a null owner or when no accessibility client is listening; every event sender returns
// early on it.
bool Active(const QObject* owner) { return owner && QAccessible::isActive(); }

namespace {

// The part of a change an event carries, never ending in half a surrogate pair.
QString Told(QStringView text) {
  // Text of at most kToldChars characters goes out whole. Longer text is cut to kToldChars
  // characters, or to one fewer when the last kept unit is a high surrogate, so its low half is
  // not split from it.
  if (text.size() <= kToldChars) return text.toString();
  const qsizetype size = text.at(kToldChars - 1).isHighSurrogate() ? kToldChars - 1 : kToldChars;
  return text.left(size).toString();
}

}  // namespace

// A call with nothing removed and nothing inserted sends no event. Otherwise the event kind
// follows what is left after cutting: an insert, a removal, or an update carrying both.
void TextReplaced(QObject* owner, qsizetype pos, QStringView removedText, QStringView insertedText) {
  if (!Active(owner) || (removedText.isEmpty() && insertedText.isEmpty())) return;
  const QString removed = Told(removedText);
  const QString inserted = Told(insertedText);
  const int at = static_cast<int>(pos);
  if (removed.isEmpty()) {
    QAccessibleTextInsertEvent event(owner, at, inserted);
    QAccessible::updateAccessibility(&event);
  } else if (inserted.isEmpty()) {
    QAccessibleTextRemoveEvent event(owner, at, removed);
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleTextUpdateEvent event(owner, at, removed, inserted);
    QAccessible::updateAccessibility(&event);
  }
}

// A selection change wins over a plain move. The selection is read back through the owner's own
// text interface, giving 0 to 0 when there is none, and is sent with the cursor. With neither flag
// set, nothing is sent.
void CaretMoved(QObject* owner, qsizetype cursor, bool moved, bool selectionChanged) {
  if (!Active(owner)) return;
  if (selectionChanged) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(owner);
    QAccessibleTextInterface* text = box ? box->textInterface() : nullptr;
    int start = 0;
    int end = 0;
    if (text) text->selection(0, &start, &end);
    QAccessibleTextSelectionEvent event(owner, start, end);
    event.setCursorPosition(static_cast<int>(cursor));
    QAccessible::updateAccessibility(&event);
  } else if (moved) {
    QAccessibleTextCursorEvent event(owner, static_cast<int>(cursor));
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace vcl::accessible
