#pragma once

// Shared by the window tests: a headless test main that starts the application exactly as
// the program does, and a guarded lookup of controls by their object name.

#include "Shell.h"

#include <QApplication>
#include <QTest>

#define POND_FIND(Type, variable, window, name)                                                    \
    auto *variable = (window).findChild<Type *>(QStringLiteral(name));                             \
    QVERIFY2(variable, name " must exist")

#define POND_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        ConfigureApplication();                                                                    \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
