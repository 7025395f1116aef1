#pragma once

class QTranslator;

// The desktop's fonts and Qt's own texts as the program's layouts and language want them.
// Both run before the first window or dialog is made.

// Adds the fontconfig aliases that give the layouts' fonts their closest free faces.
void AddFontAliases();
// Makes Qt's own texts (standard buttons, the font, colour and file dialogs) Polish, when
// the desktop has Qt's Polish translations. The translator installed, owned by the
// application, or null when there are none.
QTranslator* InstallQtTranslations();
