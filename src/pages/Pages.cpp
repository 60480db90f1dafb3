/*
 * Chooses the writer for options.page and hands back ownership of it; the three makers are only
 * declared here, so this switch is where each Page value meets its writer.
 */
#include "Pages.h"

namespace quorravel::pages {

std::unique_ptr<PageWriter> MakeTextPage(words::Output&, const words::WordListOptions&, const PageOptions&);
std::unique_ptr<PageWriter> MakeListPage(words::Output&, const words::WordListOptions&, const PageOptions&);
std::unique_ptr<PageWriter> MakePracticePage(words::Output&, const words::WordListOptions&, const PageOptions&);

std::unique_ptr<PageWriter> MakePageWriter(words::Output& out, const words::WordListOptions& list,
                                           const PageOptions& options) {
  switch (options.page) {
    case Page::List:
      return MakeListPage(out, list, options);
    case Page::Practice:
      return MakePracticePage(out, list, options);
    // Page::Text comes here, as would any value outside the enum.
    default:
      return MakeTextPage(out, list, options);
  }
}

}  // namespace quorravel::pages
