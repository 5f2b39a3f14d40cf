#pragma once

class QTranslator;

// The toolkit's own texts (the file, font and colour pickers, standard buttons, the menus of
// edit fields) in the system's language, Simplified Chinese, like every text of the program,
// whatever language the desktop speaks; the toolkit's default locale follows. Taken from the
// toolkit's translations the desktop installs ("qtbase_zh_CN"); installed into the
// application, which owns it. Nothing, and the toolkit's own English, when the desktop has none.
QTranslator* installToolkitTranslation();
