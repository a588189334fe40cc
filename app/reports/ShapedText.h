// A text of a report shaped once: its width and its glyphs, word by word,
// as the print target measures and draws it. Shaping (finding each glyph
// and its advance, with the font's kerning) is the dearest step of a print;
// a text that is measured and then drawn, as most are, is shaped once.
//
// Each word (a run of characters between blanks) is drawn on its own, no
// blank glyph between words, which some fonts would map to tabs when text is
// copied out of a PDF file. A word stands where the text up to it, measured
// alone, ends: the kerning of a blank with the letter after it ("T", "Y" in
// Arial) moves the word no more than it moved it when each word was drawn
// as a text of its own.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

class QPaintDevice;

struct ShapedText {
    double width = 0;  // device units
    // The glyphs of each word, placed from the text's start on its
    // baseline, in device units.
    QList<QGlyphRun> words;
};

// The text shaped in the font on the device. The font is best made for the
// device (QFont(font, device)): a font of another resolution is loaded for it
// at each call.
ShapedText ShapeText(const QString& text, const QFont& font, const QPaintDevice& device);
