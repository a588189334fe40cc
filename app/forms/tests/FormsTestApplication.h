// Widgets need an application; the forms' tests make one once.
#pragma once

#include <QApplication>

inline void EnsureFormsTestApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "forms_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
