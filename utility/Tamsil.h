// The exported functions of the utility library Tamsil (libTamsil.so).
//
// This header is the one description of the library's surface: the library
// defines these functions, and the program binds them by name through
// app/core/Dll_Tamsil.h using the types declared here. Every function has C
// linkage, so its exported symbol is its plain name; the namespace only keeps
// the names out of the caller's global namespace.
//
// Conventions:
// - Truth values are Boolean: -1 true, 0 false (a few results are 32-bit,
//   noted where they are).
// - Reals are Singles passed by value; outputs are written through pointers.
// - Texts in are NUL-terminated bytes in the system's encoding (UTF-8 on
//   Linux); functions that change the text they are given say so.
// - Texts out go into a caller's buffer of the stated size, or come back as a
//   new NUL-terminated byte string allocated with malloc, which the caller
//   owns and releases with free() (null only when memory is short).
// - Array arguments are the address of the caller's array variable (see
//   ZArray.h). The array helpers resize arrays in place with ZArrayRedim.
// - Nothing here throws; nothing keeps a pointer after returning.
#pragma once

#include "Export.h"
#include "RecordTypes.h"
#include "ZArray.h"

class QImage;
class QPaintDevice;
class QWidget;

// The line a*x + b*y + c = 0.
struct LineCoefficients {
    Single a = 0;
    Single b = 0;
    Single c = 0;
};
static_assert(sizeof(LineCoefficients) == 12, "LineCoefficients crosses library calls");

// The marker OrthoPoint writes when a line has no foot of perpendicular.
inline constexpr Single kNoFoot = -3e-38f;
// The size of the buffer MyFindExecutable writes.
inline constexpr Long kTamsilPathCapacity = 260;

namespace tamsil {

// ---------------------------------------------------------------- arrays
// An array is dimensioned when its variable is not null and its first stored
// bound holds at least one element.

ZODOZE_EXPORT Boolean IsDimArray(const ZArrayRef* array);
ZODOZE_EXPORT Boolean NotDim(const ZArrayRef* array);
// Upper bound of the first stored bound; 0 when not dimensioned.
ZODOZE_EXPORT Long ZarnUBound(const ZArrayRef* array);
// Upper bound of dimension d (1 = the leftmost); 0 when not dimensioned or d
// is outside 1 to the dimension count.
ZODOZE_EXPORT Long ZarnUBoundMat(const ZArrayRef* array, Long d);
ZODOZE_EXPORT Boolean InBounds(const ZArrayRef* array, Long index);
ZODOZE_EXPORT Boolean InBoundsMat(const ZArrayRef* array, Long index, Long d);
// Inserts a zeroed element at index (lower bound to one past the upper
// bound); removes the element at index (lower to upper bound). Removing the
// last element frees the descriptor and sets the variable to null. A null
// variable, an index outside those ranges or a failed resize shows a message
// and gives 0 with the array exactly as it was.
ZODOZE_EXPORT Boolean InsertElement(ZArrayRef* array, Long index);
ZODOZE_EXPORT Boolean RemoveElement(ZArrayRef* array, Long index);
// Copies the source's elements over the destination's when both are
// dimensioned with equal dimension count, element size and bounds. Gives -1
// when either is not dimensioned, the source's dimension count when the counts
// or element sizes differ, else the low 16 bits of the bytes copied.
ZODOZE_EXPORT Integer CopyMat(ZArrayRef* destination, const ZArrayRef* source);

// 1 shifted left by n modulo 32.
ZODOZE_EXPORT Long PowerOf2(Long n);
// Converts text to UTF-16 code units in buffer (no terminator), at most
// capacity units. Gives the units written, 0 when they do not fit; with
// capacity 0 nothing is written and the result is the units needed.
ZODOZE_EXPORT Long Tamsil_ConvertStringtoUnicode(const char* text, char16_t* buffer, Long capacity);
// 3.76.
ZODOZE_EXPORT Single GetTamsilVersion();

// ---------------------------------------------------------------- geometry
// Points are pairs of Singles; angles in radians, counter-clockwise from +x,
// in [0, 2*pi). For arcs, r > 0 runs counter-clockwise from the first point
// to the second and r < 0 clockwise.

ZODOZE_EXPORT Single Distance(Single x1, Single y1, Single x2, Single y2);
// a = y2 - y1, b = x1 - x2, c = -a*x1 - b*y1.
ZODOZE_EXPORT void GeneralLine(Single x1, Single y1, Single x2, Single y2, LineCoefficients* line);
// -1 and the crossing point; 0 for parallel lines (outputs untouched).
ZODOZE_EXPORT Boolean LineIntersection(const LineCoefficients* line1, const LineCoefficients* line2,
                                       Single* x, Single* y);
// The constant c of the parallel line at signed distance d (left for d > 0).
ZODOZE_EXPORT Single LineParallel(const LineCoefficients* line, Single d);
// Foot of the perpendicular from P; both outputs kNoFoot when the line has no
// normal.
ZODOZE_EXPORT void OrthoPoint(const LineCoefficients* line, Single px, Single py, Single* x, Single* y);
ZODOZE_EXPORT Boolean IsSamePoint(Single x1, Single y1, Single x2, Single y2, Single tol);
ZODOZE_EXPORT Boolean InSegment(Single x1, Single y1, Single x2, Single y2, Single px, Single py,
                                Single tol);
ZODOZE_EXPORT Boolean IsPointInSegment(Single x1, Single y1, Single x2, Single y2, Single px, Single py,
                                       Single tol);
// Cut of the segment by the vertical line through *x (kind 1) or the
// horizontal line through *y (kind 2); 0 with the outputs untouched when there
// is none or the kind is another.
ZODOZE_EXPORT Boolean SegmentCut(Single x1, Single y1, Single x2, Single y2, Integer kind, Single* x,
                                 Single* y, Single tol);
ZODOZE_EXPORT Boolean SegmentIntersection(Single x1, Single y1, Single x2, Single y2, Single x3,
                                          Single y3, Single x4, Single y4, Single* x, Single* y,
                                          Single tol);
ZODOZE_EXPORT Single AngleInCircle(Single cx, Single cy, Single px, Single py);
ZODOZE_EXPORT Single ArcLength(Single a1, Single a2, Single r);
ZODOZE_EXPORT Boolean ComputeArc(Single x1, Single y1, Single x2, Single y2, Single r, Single* cx,
                                 Single* cy, Single* a1, Single* a2);
ZODOZE_EXPORT Boolean ComputeRound(Single x1, Single y1, Single x2, Single y2, Single x3, Single y3,
                                   Single r, Single* cx, Single* cy, Single* t1x, Single* t1y,
                                   Single* t2x, Single* t2y, Single* a1, Single* a2);
ZODOZE_EXPORT Boolean InArc(Single cx, Single cy, Single x1, Single y1, Single x2, Single y2, Single r,
                            Single px, Single py, Single tol);
ZODOZE_EXPORT Boolean IsPointInArc(Single cx, Single cy, Single x1, Single y1, Single x2, Single y2,
                                   Single r, Single px, Single py, Single tol);
// Kind 1 or 2 as for SegmentCut; 0 with the outputs untouched for another kind.
ZODOZE_EXPORT Boolean ArcCut(Single cx, Single cy, Single x1, Single y1, Single x2, Single y2,
                             Single r, Integer kind, Single* x, Single* y, Single tol);
// The number of common points (0, 1 or 2), one of them in the outputs.
ZODOZE_EXPORT Integer SegmentArcIntersection(Single x1, Single y1, Single x2, Single y2, Single ax1,
                                             Single ay1, Single ax2, Single ay2, Single cx, Single cy,
                                             Single r, Single* x, Single* y, Single tol);

// ---------------------------------------------------------------- system
// Lets pending events through; 15 when any was handled, else 0.
ZODOZE_EXPORT Long ZarnDoEvents();
// Runs the program of the command line (split into words, no shell) and waits
// for it to end, letting events through while waiting when pump is non-zero.
// 0 when it cannot be started, else 1 once it has ended.
ZODOZE_EXPORT Long ShellAndWait(const char* commandLine, Integer pump);
// File dialogs. The filter is description and pattern pairs, each followed by
// "|"; its bars become NULs in the caller's text. The buffer holds the initial
// name on entry and the chosen path on exit (several files: the folder, then
// each name, separated by NULs and ended by two NULs). -1 chosen, 0 cancelled,
// no dialog possible, or the choice does not fit the buffer.
ZODOZE_EXPORT Boolean TamsilPromptForName(const char* defaultExtension, char* filter, char* buffer,
                                          Long capacity, Integer save, const char* title);
ZODOZE_EXPORT Boolean TamsilPromptForMultiName(const char* defaultExtension, char* filter, char* buffer,
                                               Long capacity, const char* title);
// faceName is a 32-byte buffer (in and out); pointSize in whole points.
ZODOZE_EXPORT Boolean TamsilChooseFont(char* faceName, Integer* pointSize);
// colour is red + 256 * green + 65536 * blue (in and out).
ZODOZE_EXPORT Boolean TamsilChooseColor(Long* colour);
// The program reads and writes numbers with "." itself, whatever the user's
// locale: both answer -1 and neither changes any setting.
ZODOZE_EXPORT Boolean IsRegionalOK();
ZODOZE_EXPORT Boolean SetRegionalOK();
// Registers a file type for the user (freedesktop shared-mime-info package and
// desktop entry in the user's data folder).
ZODOZE_EXPORT void AssociateExtensions(const char* typeKey, const char* description, const char* program,
                                       const char* verb, const char* arguments, const char* extension);
// Installs a TrueType font file for the user; baseName is turned to upper case
// in the caller's text.
ZODOZE_EXPORT Boolean InstallTrueType(const char* fontPath, char* baseName);
// Linux files carry no version record: writes "" and gives 0.
ZODOZE_EXPORT Long ZarnGetFileVersion(const char* path, char* buffer);
// The user name into buffer of *size bytes; *size becomes the bytes written
// with the NUL, or the bytes needed when it does not fit (result 0). 32-bit.
ZODOZE_EXPORT Long NetGetUser(char* buffer, Long* size);
ZODOZE_EXPORT char* LoginName();
ZODOZE_EXPORT char* ComputerName();
// Loads the library and calls its "DllRegisterServer" entry: 0 done, 1 not
// loaded, 2 no such entry.
ZODOZE_EXPORT Long RegisterFennicFactory(const char* path);
// 32-bit: -1 when the count bytes are equal (also for count 0 or less).
ZODOZE_EXPORT Long AreSameStruct(const void* first, const void* second, Long count);
// Replaces every pixel of oldColour by newColour in the device's image (a
// QImage or QPixmap) over width x height; gives width.
ZODOZE_EXPORT Long AffectSysColor(QPaintDevice* device, Long width, Long height, Long oldColour,
                                  Long newColour);
ZODOZE_EXPORT Long GetListItemHeight(QWidget* listBox);
// Writes the system's major.minor version ("%d.%d"); buffer of 24 bytes.
ZODOZE_EXPORT Long WindowsVersion(char* buffer);
// 2^depth for devices of 8 bits or fewer, else 16777215; 0 without a device.
ZODOZE_EXPORT Long GetDeviceNumColors(QPaintDevice* device);
// 32-bit: 0 deleted, -1 failed.
ZODOZE_EXPORT Long DelFile(const char* path);
// The program that opens the document by default, into a buffer of
// kTamsilPathCapacity bytes.
ZODOZE_EXPORT Boolean MyFindExecutable(const char* document, char* buffer);
// A new image of the icon of the document's program (16 or 32 pixels), which
// the caller deletes; null when there is none.
ZODOZE_EXPORT QImage* GetDocumentIcon(const char* document, Integer small);
// Splits text (changed: NULs written) at tab, comma, blank, semicolon and "=";
// reads up to maximum numbers with "." as the decimal point.
ZODOZE_EXPORT Long GetValsC(char* text, double* values, Long maximum);
// The same splitting; stores the 1-based position of each token.
ZODOZE_EXPORT Long ZarnStrTok(char* text, Long* positions, Long maximum);
ZODOZE_EXPORT char* GenerateID();

// ---------------------------------------------------------------- colours
// Colours are red + 256 * green + 65536 * blue; hue, saturation and lightness
// in [0, 1].
ZODOZE_EXPORT void RGBtoHSL(Long colour, double* h, double* s, double* l);
ZODOZE_EXPORT Long HSLtoRGB(double h, double s, double l);
ZODOZE_EXPORT Long LightColor(Long colour, double factor);

// ---------------------------------------------------------------- maths
ZODOZE_EXPORT Single ArcCos(Single x);
ZODOZE_EXPORT Single ArcSin(Single x);
ZODOZE_EXPORT Single TanH(Single x);
ZODOZE_EXPORT Single Modulo(Single a, Single b);
// NaN for x <= 0.
ZODOZE_EXPORT Single Gamma(Single x);
// The lower incomplete gamma function; NaN for a <= 0.
ZODOZE_EXPORT Single GammaN(Single a, Single x);

}  // namespace tamsil
