// The page flow of a printed document: the page set-up, the page header and
// footer, the page break before a block of lines, and the vertical helpers.
//
// A document runs: InitPrintTarget, SetPageHeaderTexts (core), the pages
// (each block preceded by NewPageIfNeeded with the number of lines it
// needs), then EndDoc on the target.
#pragma once

#include "PrintTarget.h"

#include "core/PrintSettings.h"

#include <optional>

// The line count that never fits on a page: NewPageIfNeeded with it always
// begins a new page (the drivers use it between items).
inline constexpr int kForcePageBreak = 200;

// Page set-up before a document, and binds the settings to the target: a
// font size of 0 in the settings becomes 10 (in the settings themselves);
// X = 0 lies LeftMargin cm right of the printable area's left edge; the
// font is FontName (an empty name keeps Arial) at FontSize; a non-empty
// SymbolFont becomes the face of "~"-marked characters (an empty one keeps
// the face of the previous document); the footers' login name is read.
void InitPrintTarget(PrintTarget& target, TY_PrintSettings& settings);

// After a drawing made straight on the painter: the painter back in the
// report set-up.
void RestorePrinterState(PrintTarget& target);

// True when CurrentY + lines x one text line < ScaleHeight - bottom.
bool FitsOnPage(PrintTarget& target, double bottom, double lines = 0);

// Begins a new page when the block of lines does not fit above the bottom
// margin; returns true when it did. Unless noFooter is set, one line more is
// counted and the footer is printed before the page ends. The new page
// starts with the page header.
bool NewPageIfNeeded(PrintTarget& target, int lines = 0, bool noFooter = false);

// The page header: the program and its version and the project file at the
// left, the ship name and the date at the right, a rule line below. Texts
// the user typed print as typed, without markup. A text at the left that
// would reach the text at the right of its line is shortened in its middle.
void PrintPageHeader(PrintTarget& target);

// The page footer: adds 1 to the page counter, prints the login name read
// for the document (InitPrintTarget) at the bottom left and "Page " with
// the counter centred.
void PrintPageFooter(PrintTarget& target);

// CurrentY grows by one text line divided by the divisor (2: half a line,
// 1: a whole line; a negative divisor moves up).
void AdvanceLine(PrintTarget& target, double divisor = 2);

// Ends the line count times: the current line, then count - 1 empty ones.
void NewLines(PrintTarget& target, int count);

// A third of a line down, a black line from left to right (the right end
// defaults to the printable area's right edge), a third of a line down;
// CurrentX = 0.
void PrintRuleLine(PrintTarget& target, std::optional<double> right = std::nullopt, double left = 0);

// NewPageIfNeeded, and one empty line at the top of the new page when it
// began one; true when it did.
bool NewPageWithSpace(PrintTarget& target, int lines);
