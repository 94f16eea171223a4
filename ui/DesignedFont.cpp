#include "DesignedFont.h"

#include <QFontDatabase>
#include <QList>
#include <QRawFont>
#include <QStringList>

// The layout is designed in pixels for an 11 px sans at 96 dpi; high-DPI scaling scales it
// whole. The fallbacks share the metrics of the designed font closely enough that no caption
// runs into the control beside it. Windows' MS Sans Serif is a bitmap font that neither scales
// nor tells its scripts, so there its outline twin stands in; Tahoma is Wine's stand-in.
// Only installed families are asked for: a missing one sends the font matcher on a costly
// search for substitutes. One family that holds Cyrillic needs no glyphs from any other, so
// the font is not merged with fallbacks: preparing them loaded three more font engines at
// start-up (about 5 M instructions).
namespace
{

// Under Wine in a Russian locale, MS Sans Serif claims Cyrillic for the bitmap faces of that
// code page, but is drawn from Wine's outline file, which has none: every Russian caption came
// out as boxes. So on Windows the family must really hold the letters; elsewhere the font
// database tells the truth, and start-up loads no font engine to ask.
bool drawsCyrillic([[maybe_unused]] const QString &family)
{
#ifdef Q_OS_WIN
    QFont candidate(family);
    candidate.setPixelSize(11);
    candidate.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(candidate).supportsCharacter(QChar(0x0416)); // Ж
#else
    return true;
#endif
}

} // namespace

QFont designedFont()
{
    QFont font;
    font.setPixelSize(11);
    const QStringList installed = QFontDatabase::families();
    for (const char *name : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",
                             "DejaVu Sans", "Tahoma"}) {
        const QString family = QLatin1StringView(name);
        if (installed.contains(family) &&
            QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic) &&
            drawsCyrillic(family)) {
            font.setFamily(family);
            font.setStyleStrategy(QFont::NoFontMerging);
            break;
        }
    }
#ifdef Q_OS_WIN
    // Hinted only vertically, as Debian's desktops hint by default, the text keeps its designed
    // shapes at every scale; Qt then draws it with DirectWrite rather than GDI, whose full
    // hinting drops the capital I of Liberation Sans at 11 px under Wine.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}
