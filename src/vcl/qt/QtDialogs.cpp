// The file dialogs on Qt: the toolkit's, named "SaveDialog" and "OpenDialog"
// so that tests can find them.
#include "QtBackend.h"

#include "Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace vcl {

namespace {

// "CSV|*.csv|TSV|*.tsv" as the toolkit's filters: "CSV (*.csv)", "TSV (*.tsv)".
QStringList NameFilters(const String& filter) {
  const QStringList parts = qt::ToQString(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
  }
  return filters;
}

}  // namespace

bool TSaveDialog::Execute(HWND ParentWnd) {
  QFileDialog dialog(QWidget::find(static_cast<WId>(ParentWnd)), qt::ToQString(Title));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QStringList filters = NameFilters(Filter);
  dialog.setNameFilters(filters);
  if (FilterIndex >= 1 && FilterIndex <= filters.size()) dialog.selectNameFilter(filters[FilterIndex - 1]);
  if (!FileName.IsEmpty()) dialog.selectFile(qt::ToQString(FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  QString file = dialog.selectedFiles().front();
  const QString filter = dialog.selectedNameFilter();
  FilterIndex = static_cast<int>(filters.indexOf(filter)) + 1;
  // As the system's dialog does: a name given without an extension takes
  // that of the chosen type (or DefaultExt).
  if (QFileInfo(file).suffix().isEmpty()) {
    const QString pattern = filter.section(u'(', -1).section(u')', 0, 0).section(u' ', 0, 0);
    QString extension = qt::ToQString(DefaultExt);
    if (pattern.startsWith(QStringLiteral("*.")) && pattern.indexOf(u'*', 1) < 0) extension = pattern.mid(2);
    if (!extension.isEmpty()) file += u'.' + extension;
  }
  FileName = qt::FromQString(file);
  return true;
}

bool TOpenDialog::Execute(HWND ParentWnd) {
  QFileDialog dialog(QWidget::find(static_cast<WId>(ParentWnd)), qt::ToQString(Title));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(NameFilters(Filter));
  if (!FileName.IsEmpty()) dialog.selectFile(qt::ToQString(FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FileName = qt::FromQString(dialog.selectedFiles().front());
  return true;
}

}  // namespace vcl
