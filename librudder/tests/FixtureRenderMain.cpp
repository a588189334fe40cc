// The fixture drawings compare pixels, so their texts must come out the
// same on every run and on every machine of the project: a GUI application
// off screen, the drawings' face "Times New Roman" taken as Liberation
// Serif, Liberation Sans as the default face, and glyphs without grey levels.
#include <QFont>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

void UseFixedFonts()
{
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont font("Liberation Sans");
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    QGuiApplication::setFont(font);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    UseFixedFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
