// Helpers of the drawing tests: the application that fonts need, lists
// built from values, and the ink of a drawn image.
#pragma once

#include "ZArray.h"

#include <QGuiApplication>
#include <QImage>

#include <vector>

// Drawing text needs an application for its fonts.
inline void EnsureGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "graphics_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// A list numbered from 1 holding the values.
template <class T>
ZArray<T> ArrayOf(const std::vector<T>& values)
{
    ZArray<T> array;
    array.ReDim(1, int32_t(values.size()));
    for (int i = 1; i <= array.UBound(); ++i)
        array(i) = values[size_t(i - 1)];
    return array;
}

// How many pixels are not white.
inline int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return inked;
}
