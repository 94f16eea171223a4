#include "DesignedFont.h"

#include <QFontDatabase>
#include <QList>
#include <QStringList>

// The layout is designed in pixels for an 11 px sans at 96 dpi; high-DPI scaling scales it
// whole. The fallbacks share the metrics of the designed font closely enough that no caption
// runs into the control beside it. Only installed families are asked for: a missing one sends
// the font matcher on a costly search for substitutes. One family that holds Cyrillic needs no
// glyphs from any other, so the font is not merged with fallbacks: preparing them loaded three
// more font engines at start-up (about 5 M instructions).
QFont designedFont()
{
    QFont font;
    font.setPixelSize(11);
    const QStringList installed = QFontDatabase::families();
    for (const char *name : {"MS Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"}) {
        const QString family = QLatin1StringView(name);
        if (installed.contains(family) &&
            QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)) {
            font.setFamily(family);
            font.setStyleStrategy(QFont::NoFontMerging);
            break;
        }
    }
    return font;
}
