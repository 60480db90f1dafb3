// The toolkit's own words (the text boxes' context menus, the buttons of
// its dialogs) in the window's language, from Qt's translations
// (Debian's qt6-translations-l10n). Where they are not installed the
// toolkit's English stays, without a word.
#pragma once

class QString;

namespace vcl {

// Installs Qt's translations for locale (such as "zh_CN") on the running application.
void InstallToolkitTranslations(const QString& locale);

}  // namespace vcl
