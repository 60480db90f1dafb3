// The owner-data list view on Qt: a table view over a model that holds only
// the number of rows and asks the control for each cell it shows.
#include "QtBackend.h"

#include "ComCtrls.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace vcl {

namespace {

class CellModel final : public QAbstractTableModel {
 public:
  CellModel(QObject* parent, const TListView* list) : QAbstractTableModel(parent), list_(list) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : list_->ItemCount(); }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : list_->ColumnCount(); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return qt::ToQString(list_->CellText(index.row(), index.column()));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= list_->ColumnCount()) return {};
    return qt::ToQString(list_->Column(section).Caption);
  }

  // Every row is new: the count changed, or what the rows hold did.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const TListView* list_;
};

class ListWidget final : public QTableView {
 public:
  ListWidget(QWidget* parent, TListView* list) : QTableView(parent), list_(list), model_(new CellModel(this, list)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);  // Ctrl+A, Shift and Ctrl with a click or an arrow
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);  // Tab walks the window's controls
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // Rows of one height: the view never measures a row it does not show.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  CellModel* Model() const { return model_; }

  void FitRows() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4); }

  // The columns as the control has them now, each as wide as it asks.
  void FitColumns(const TListView* list) {
    model_->Reset();
    for (int i = 0; i < list->ColumnCount(); ++i) setColumnWidth(i, list->Column(i).Width);
  }

  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
  }

 protected:
  void changeEvent(QEvent* event) override {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitRows();
  }

  void focusInEvent(QFocusEvent* event) override {
    QTableView::focusInEvent(event);
    if (model_->rowCount({}) > 0 && (!currentIndex().isValid() || !selectionModel()->hasSelection())) {
      const QModelIndex row = currentIndex().isValid() ? currentIndex() : model_->index(0, 0);
      selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    // Qt's own copy takes the current cell alone.
    if (event->matches(QKeySequence::Copy)) {
      list_->CopySelectedRows();
      event->accept();
      return;
    }
    QTableView::keyPressEvent(event);
  }

 private:
  TListView* list_;
  CellModel* model_;
};

ListWidget* ListOf(const TListView* list) { return static_cast<ListWidget*>(qt::Widget(list)); }

}  // namespace

TListView::TListView(TWinControl* Parent, const TControlProps& props, const std::vector<TListColumn>& columns)
    : TWinControl(Parent, true), columns_(columns) {
  auto* view = new ListWidget(qt::Widget(Parent), this);
  native_.reset(new TNativeControl{view});
  // Named for screen readers by the page it sits on: it has no label.
  if (const auto* page = dynamic_cast<const TTabSheet*>(Parent))
    view->setAccessibleName(qt::ToQString(page->Caption()));
  Init(props);
  view->FitRows();
  view->FitColumns(this);
  view->horizontalHeader()->setStretchLastSection(true);
}

void TListView::NativeColumnsChanged() { ListOf(this)->FitColumns(this); }

int TListView::ItemFocused() const {
  const QModelIndex current = ListOf(this)->currentIndex();
  return current.isValid() ? current.row() : -1;
}

std::vector<int> TListView::SelectedRows() const { return ListOf(this)->SelectedRows(); }

void TListView::SelectAll() { ListOf(this)->selectAll(); }

void TListView::NativeItemCountChanged() {
  ListWidget* view = ListOf(this);
  view->Model()->Reset();
  view->scrollToTop();
}

}  // namespace vcl
