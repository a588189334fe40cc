// The building blocks of the rudder data file (".rud"): the string ids of
// its fixed lines, the two number forms, the code page of its text, how its
// lines are recognised and how a value line is split into numbers.
//
// Writer and reader share these so that what one writes the other reads.
#pragma once

#include "DataVersion.h"
#include "RecordTypes.h"
#include "TY_Rudder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <string_view>
#include <vector>

namespace rudfile {

// String ids of the fixed lines (texts of the rudder library's string table).
enum TextId : long {
    kFileFilter = 100,
    kReadOnlyMessage = 105,
    kWritingStatus = 106,
    kNotARudderFile = 108,
    kReadingStatus = 109,
    kCommentMark = 200,
    kDataBaseTitle = 201,
    kSoftwareVersion = 202,
    kDataVersionLabel = 203,
    kUserLabel = 204,
    kLoginLabel = 207,
    kKeyShipName = 208,
    kKeyBuilder = 209,
    kKeyJobDescription = 210,
    kKeyRuleSet = 211,
    kKeyMainDimensions = 212,
    kKeyMaterialCount = 213,
    kKeyMaterial = 214,
    kKeyGraphicBounds = 215,
    kKeyRudderType = 216,
    kKeyPropeller = 217,
    kKeyBladeMaterial = 218,
    kKeyContourNodes = 219,
    kKeyStiffener = 220,
    kKeyPlate = 221,
    kKeySectionData = 222,
    kKeySectionName = 223,
    kKeySectionLevel = 224,
    kKeySectionNodes = 225,
    kKeySectionWebs = 226,
    kKeyStock = 227,
    kKeyStockBearings = 228,
    kKeyShaft = 229,
    kKeyHorn = 230,
    kKeyHornSectH = 231,
    kKeyHornSectV = 232,
    kKeyDCCoefficients = 233,
    kKeyStockBeam = 234,
    kKeyStockBeamValues = 235,
    kKeyBladeBeam = 236,
    kKeyBladeBeamValues = 237,
    kKeySolePintleBeam = 238,
    kKeySoleBeam = 239,
    kKeySoleBeamValues = 240,
    kKeyHornBeam = 241,
    kKeyHornBeamValues = 242,
    kKeyFlange = 243,
    kKeyFlangeNodes = 244,
    kKeyBolts = 245,
    kKeyBoltNodes = 246,
    kKeyServiceNotations = 247,
    kHeaderZodoze = 300,
    kHeaderVersion = 301,
    kHeaderShipData = 302,
    kHeaderMain = 303,
    kHeaderBladeGeometry = 304,
    kHeaderStock = 305,
    kHeaderDirectCalculation = 306,
    kHeaderStiffening = 307,
    kHeaderReinforcement = 308,
    kHeaderBladeSections = 309,
    kHeaderHornSections = 310,
    kHeaderCoupling = 312,
    kHeaderPintles = 313,
};

// The sections after BASIC SHIP DATA, in the order they are written. Every
// one of them is in a complete file.
constexpr TextId kRudderSections[] = {
    kHeaderMain,         kHeaderBladeGeometry,  kHeaderStiffening,
    kHeaderReinforcement, kHeaderBladeSections, kHeaderStock,
    kHeaderHornSections, kHeaderDirectCalculation, kHeaderCoupling,
    kHeaderPintles,
};

// A fixed text of the file: the string-table text with its marks expanded
// ("§" becomes a TAB).
QString FileText(long id);

// ---- Numbers

// The value form: the sign position (a blank, or "-"), the shortest digits
// (at most 7 significant digits, no leading zero before the point, an
// exponent such as "1.28E+08" for very large or small magnitudes) and one
// trailing blank. A value that is not a finite number is written as 0.
std::string ValueForm(Single value);
std::string ValueForm(long long value);
inline std::string ValueForm(int value) { return ValueForm((long long)value); }
// The same without the trailing blank.
std::string PointForm(Single value);
// u and v in point form, each followed by a TAB.
std::string PointToText(const TY_PointUV& point);
// The value as a file written with it holds it, read back: rounded to the
// file's digits (0 for one that is not a finite number).
Single ValueAsRead(Single value);

// ---- Text and lines

// Windows-1252 bytes to text and back. Bytes without a character of their
// own stand for the code point of the same number; a character outside the
// code page is written as "?".
QString TextFromAnsi(std::string_view bytes);
QByteArray AnsiFromText(const QString& text);

// The line's first character is "*".
bool IsCommentLine(std::string_view line);
// The line's first six characters, trimmed of blanks, are "------".
bool IsSectionHeader(std::string_view line);
// A text as it is stored on a line of its own: line breaks and TABs (the
// separator of a value line) become blanks,
// and a text that would read as a comment or a header ("*...", "------...")
// is preceded by one blank, which the reader's trimming removes again.
QString TextLineOf(const QString& text);
// A text line as it is read back: leading and trailing blanks removed.
QString TextOfLine(std::string_view line);

// ---- Value lines

// One field of a value line: its characters and, when they form a number,
// its value.
struct Token {
    std::string_view text;
    double value = 0;
    bool isNumber = false;
};

// Splits a value line at every TAB, comma, blank, semicolon and "=" (a run
// of separators counts as one). Numbers use "." whatever the locale; a
// leading "+" is allowed; infinities, NaN and magnitudes beyond a double are
// not numbers.
std::vector<Token> SplitValues(std::string_view line);

// ---- The comment block

// Who wrote the file and when: the user and organisation of the settings
// file, the login name and the time.
struct FileStamp {
    QString user;
    QString organisation;
    QString login;
    QDateTime when;
};

// The stamp of a save made now.
FileStamp CurrentFileStamp();

}  // namespace rudfile
