#pragma once

// The language the window speaks: Russian, its captions as designed, where the desktop asks for
// Russian or for no language at all (the C locale); German or English where the desktop asks
// for them; English for any other language. Qt's own texts (the fields' context menu) follow
// the same choice.

#include <QLocale>
#include <QStringList>

// The first of the desktop's preferred languages (QLocale::uiLanguages(), most wanted first)
// that the window speaks: Russian, German or English.
QLocale::Language ChooseWindowLanguage(const QStringList &uiLanguages);

// Installs the window's translation and Qt's own for the language, in place of any installed
// before; Russian needs none of the window's, English none of Qt's. Call before the window is
// made: its texts are read as it is built.
void UseWindowLanguage(QLocale::Language language);
