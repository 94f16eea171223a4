#pragma once

#include <QPixmap>

class QString;

// A PNG image built into the program, read as PNG and nothing else: a reader left to guess
// the format loads every image plugin and asks each whether it can read the file, which costs
// more at start-up than decoding the image.
QPixmap pngResource(const QString &path);
