#pragma once

// The language the window speaks: Russian, its captions as designed, where the desktop asks for
// Russian or for no language at all (the C locale); any other of its languages (English,
// German) where the desktop asks for it; English for any other language. Qt's own texts (the
// fields' context menu) follow the same choice.

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The languages the window speaks, the one its texts are written in (Russian) first.
const QList<QLocale::Language> &windowLanguages();

// The first of the desktop's preferred languages (QLocale::uiLanguages(), most wanted first)
// that the window speaks.
QLocale::Language chooseWindowLanguage(const QStringList &uiLanguages);

// The folder Qt's own translations are read from: inside the program where it carries them (a
// Windows build has no Qt installed beside it), else Qt's own folder.
QString toolkitTranslationsPath();

// Installs the window's translation and Qt's own for the language, in place of any installed
// before; the language of the window's texts (Russian) needs none of the window's, English none
// of Qt's. Call before the window is made: its texts are read as it is built.
void useWindowLanguage(QLocale::Language language);
