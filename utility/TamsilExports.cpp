// The library's surface: each export hands its arguments to the C++ code
// behind it. Nothing may throw across this surface; an export whose work can
// fail on memory gives its failure result instead.
#include "Tamsil.h"

#include "ArrayHelpers.h"
#include "Colours.h"
#include "DesktopIntegration.h"
#include "Devices.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "Geometry.h"
#include "Processes.h"
#include "ScalarMaths.h"
#include "SystemInfo.h"
#include "TextSplit.h"

#include <QFile>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Gives body's result, or failure if anything is thrown. Being noexcept, it must let no exception
// out, or the program would end. What body did before the throw is not undone, so output arguments
// may already have changed.
template <class Result, class Body>
Result Guarded(Result failure, Body body) noexcept
{
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

// A text for the caller to release with free(); null only when memory is short.
char* NewString(const std::string& text)
{
    // The memory comes from malloc because the caller hands it back to free(). The extra byte
    // holds the terminating NUL: "anna" takes 5 bytes, and an empty text still takes one.
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Decodes by Qt's file name encoding, which is why paths come through here while other texts use
// fromLocal8Bit. MyFindExecutable goes the opposite way with encodeName.
QString PathOf(const char* path)
{
    return QFile::decodeName(path);
}

TY_PointUV P(Single u, Single v)
{
    return {u, v};
}

void Write(const TY_PointUV& point, Single* x, Single* y)
{
    *x = point.u;
    *y = point.v;
}

// Leaves *x and *y as the caller had them when there is no point, so an export without a result
// does not disturb its outputs.
void Write(const std::optional<TY_PointUV>& point, Single* x, Single* y)
{
    if (point)
        Write(*point, x, y);
}

}  // namespace

namespace tamsil {

// ---------------------------------------------------------------- arrays

Boolean IsDimArray(const ZArrayRef* array)
{
    return ToBoolean(arrays::IsDimensioned(array));
}

Boolean NotDim(const ZArrayRef* array)
{
    return ToBoolean(!arrays::IsDimensioned(array));
}

Long ZarnUBound(const ZArrayRef* array)
{
    return arrays::UpperBound(array);
}

Long ZarnUBoundMat(const ZArrayRef* array, Long d)
{
    return arrays::UpperBoundOfDimension(array, d);
}

Boolean InBounds(const ZArrayRef* array, Long index)
{
    return ToBoolean(arrays::InBounds(array, index));
}

Boolean InBoundsMat(const ZArrayRef* array, Long index, Long d)
{
    return ToBoolean(arrays::InBoundsOfDimension(array, index, d));
}

Boolean InsertElement(ZArrayRef* array, Long index)
{
    return Guarded(kFalse, [&] { return ToBoolean(arrays::InsertElement(array, index)); });
}

Boolean RemoveElement(ZArrayRef* array, Long index)
{
    return Guarded(kFalse, [&] { return ToBoolean(arrays::RemoveElement(array, index)); });
}

Integer CopyMat(ZArrayRef* destination, const ZArrayRef* source)
{
    return arrays::CopyMat(destination, source);
}

Long PowerOf2(Long n)
{
    // Only the low five bits of n count, which keeps the shift in 0 to 31, the range defined for a
    // 32-bit value: n = 33 gives 33 & 31 = 1 and so 2. The shift is unsigned because bit 31 is the
    // sign bit of a Long.
    return Long(uint32_t(1) << (uint32_t(n) & 31));
}

Long Tamsil_ConvertStringtoUnicode(const char* text, char16_t* buffer, Long capacity)
{
    return Guarded(Long(0), [&] { return textsplit::ToUtf16(text, buffer, capacity); });
}

Single GetTamsilVersion()
{
    return 3.76f;
}

// ---------------------------------------------------------------- geometry

Single Distance(Single x1, Single y1, Single x2, Single y2)
{
    return geometry::Distance(P(x1, y1), P(x2, y2));
}

void GeneralLine(Single x1, Single y1, Single x2, Single y2, LineCoefficients* line)
{
    *line = geometry::GeneralLine(P(x1, y1), P(x2, y2));
}

Boolean LineIntersection(const LineCoefficients* line1, const LineCoefficients* line2, Single* x, Single* y)
{
    const auto point = geometry::LineIntersection(*line1, *line2);
    Write(point, x, y);
    return ToBoolean(point.has_value());
}

Single LineParallel(const LineCoefficients* line, Single d)
{
    return geometry::LineParallel(*line, d);
}

void OrthoPoint(const LineCoefficients* line, Single px, Single py, Single* x, Single* y)
{
    Write(geometry::OrthoPoint(*line, P(px, py)), x, y);
}

Boolean IsSamePoint(Single x1, Single y1, Single x2, Single y2, Single tol)
{
    return ToBoolean(geometry::IsSamePoint(P(x1, y1), P(x2, y2), tol));
}

Boolean InSegment(Single x1, Single y1, Single x2, Single y2, Single px, Single py, Single tol)
{
    return ToBoolean(geometry::InSegment(P(x1, y1), P(x2, y2), P(px, py), tol));
}

Boolean IsPointInSegment(Single x1, Single y1, Single x2, Single y2, Single px, Single py, Single tol)
{
    return ToBoolean(geometry::IsPointInSegment(P(x1, y1), P(x2, y2), P(px, py), tol));
}

Boolean SegmentCut(Single x1, Single y1, Single x2, Single y2, Integer kind, Single* x, Single* y, Single tol)
{
    // *x and *y are read as well as written: they carry the caller's point in, so they must be set
    // before the call. P copies them before Write can replace them.
    const auto point = geometry::SegmentCut(P(x1, y1), P(x2, y2), kind, P(*x, *y), tol);
    Write(point, x, y);
    return ToBoolean(point.has_value());
}

Boolean SegmentIntersection(Single x1, Single y1, Single x2, Single y2, Single x3, Single y3, Single x4,
                            Single y4, Single* x, Single* y, Single tol)
{
    const auto result = geometry::SegmentIntersection(P(x1, y1), P(x2, y2), P(x3, y3), P(x4, y4), tol);
    // The point to write and the found flag are separate members, so the caller has to go by the
    // returned Boolean and not by a change in x and y.
    Write(result.written, x, y);
    return ToBoolean(result.found);
}

Single AngleInCircle(Single cx, Single cy, Single px, Single py)
{
    return geometry::AngleInCircle(P(cx, cy), P(px, py));
}

Single ArcLength(Single a1, Single a2, Single r)
{
    return geometry::ArcLength(a1, a2, r);
}

Boolean ComputeArc(Single x1, Single y1, Single x2, Single y2, Single r, Single* cx, Single* cy, Single* a1,
                   Single* a2)
{
    const auto arc = geometry::ComputeArc(P(x1, y1), P(x2, y2), r);
    // Returning before the first write means the four outputs change together or not at all.
    if (!arc)
        return kFalse;
    Write(arc->centre, cx, cy);
    *a1 = arc->a1;
    *a2 = arc->a2;
    return kTrue;
}

Boolean ComputeRound(Single x1, Single y1, Single x2, Single y2, Single x3, Single y3, Single r, Single* cx,
                     Single* cy, Single* t1x, Single* t1y, Single* t2x, Single* t2y, Single* a1, Single* a2)
{
    const auto round = geometry::ComputeRound(P(x1, y1), P(x2, y2), P(x3, y3), r);
    // The same rule as in ComputeArc, here for eight outputs: without a round none of them is
    // touched.
    if (!round)
        return kFalse;
    Write(round->centre, cx, cy);
    Write(round->t1, t1x, t1y);
    Write(round->t2, t2x, t2y);
    *a1 = round->a1;
    *a2 = round->a2;
    return kTrue;
}

Boolean InArc(Single cx, Single cy, Single x1, Single y1, Single x2, Single y2, Single r, Single px, Single py,
              Single tol)
{
    return ToBoolean(geometry::InArc(P(cx, cy), P(x1, y1), P(x2, y2), r, P(px, py), tol));
}

Boolean IsPointInArc(Single cx, Single cy, Single x1, Single y1, Single x2, Single y2, Single r, Single px,
                     Single py, Single tol)
{
    return ToBoolean(geometry::IsPointInArc(P(cx, cy), P(x1, y1), P(x2, y2), r, P(px, py), tol));
}

Boolean ArcCut(Single cx, Single cy, Single x1, Single y1, Single x2, Single y2, Single r, Integer kind,
               Single* x, Single* y, Single tol)
{
    // As in SegmentCut, *x and *y bring a point in and take the result out.
    const auto result = geometry::ArcCut(P(cx, cy), P(x1, y1), P(x2, y2), r, kind, P(*x, *y), tol);
    Write(result.written, x, y);
    return ToBoolean(result.found);
}

Integer SegmentArcIntersection(Single x1, Single y1, Single x2, Single y2, Single ax1, Single ay1, Single ax2,
                               Single ay2, Single cx, Single cy, Single r, Single* x, Single* y, Single tol)
{
    const auto result =
        geometry::SegmentArcIntersection(P(x1, y1), P(x2, y2), P(ax1, ay1), P(ax2, ay2), P(cx, cy), r, tol);
    Write(result.written, x, y);
    // The result is a count, not a Boolean as in SegmentIntersection, yet x and y have room for
    // one point only.
    return Integer(result.count);
}

// ---------------------------------------------------------------- system

Long ZarnDoEvents()
{
    // A true from the pump becomes 15; a false or an exception becomes 0.
    return Guarded(Long(0), [] { return processes::DoEvents() ? Long(15) : Long(0); });
}

Long ShellAndWait(const char* commandLine, Integer pump)
{
    return Guarded(Long(0), [&] {
        // Any non-zero pump counts as yes. A throw while the command line is split or run gives 0,
        // the same as a false from RunAndWait.
        return processes::RunAndWait(processes::SplitCommandLine(commandLine), pump != 0) ? Long(1) : Long(0);
    });
}

Boolean TamsilPromptForName(const char* defaultExtension, char* filter, char* buffer, Long capacity,
                            Integer save, const char* title)
{
    return Guarded(kFalse, [&] {
        // The two flags after capacity stand for saving and for choosing several files;
        // TamsilPromptForMultiName passes them as false and true. filter is not const because the
        // helper splits it in place, turning "|" into NUL, so it cannot be a literal.
        return ToBoolean(
            dialogs::PromptForFileName(defaultExtension, filter, buffer, capacity, save != 0, false, title));
    });
}

Boolean TamsilPromptForMultiName(const char* defaultExtension, char* filter, char* buffer, Long capacity,
                                 const char* title)
{
    return Guarded(kFalse, [&] {
        return ToBoolean(dialogs::PromptForFileName(defaultExtension, filter, buffer, capacity, false, true, title));
    });
}

Boolean TamsilChooseFont(char* faceName, Integer* pointSize)
{
    return Guarded(kFalse, [&] { return ToBoolean(dialogs::ChooseFont(faceName, pointSize)); });
}

Boolean TamsilChooseColor(Long* colour)
{
    return Guarded(kFalse, [&] { return ToBoolean(dialogs::ChooseColour(colour)); });
}

Boolean IsRegionalOK()
{
    // A constant: no setting is looked at. SetRegionalOK passes the same answer on and changes
    // nothing.
    return kTrue;
}

Boolean SetRegionalOK()
{
    return IsRegionalOK();
}

void AssociateExtensions(const char* typeKey, const char* description, const char* program, const char* verb,
                         const char* arguments, const char* extension)
{
    if (!typeKey)
        return;
    try {
        // The arguments after typeKey may be null: this helper makes an empty QString of null, and
        // program is replaced by "" before PathOf sees it. Since the export returns nothing, a
        // failed registration stays silent.
        auto text = [](const char* value) { return value ? QString::fromLocal8Bit(value) : QString(); };
        desktop::RegisterFileType({text(typeKey), text(description), PathOf(program ? program : ""),
                                   text(verb), text(arguments), text(extension)});
    } catch (...) {
    }
}

Boolean InstallTrueType(const char* fontPath, char* baseName)
{
    if (!fontPath || !baseName)
        return kFalse;
    // toupper is undefined for negative values other than EOF, and a plain char above 127 can be
    // negative, hence the cast. The caller's own text is changed, and before the installation is
    // tried, so baseName comes back in capitals even when the result is kFalse.
    for (char* c = baseName; *c; ++c)
        *c = char(std::toupper(static_cast<unsigned char>(*c)));
    return Guarded(kFalse, [&] { return ToBoolean(fonts::InstallTrueType(fontPath)); });
}

Long ZarnGetFileVersion(const char*, char* buffer)
{
    // The path has no name because it is not used: whatever the file, the caller gets an empty
    // text and 0.
    if (buffer)
        *buffer = '\0';
    return 0;
}

Long NetGetUser(char* buffer, Long* size)
{
    return Guarded(Long(0), [&] {
        const auto name = sysinfo::UserName();
        if (!name || !size)
            return Long(0);
        // needed includes the terminating NUL, so it is 5 for "anna". With a null buffer or a
        // *size below 5 the caller gets 0 and *size = 5, and can call again with enough room.
        // Success gives -1, also with *size = 5.
        const auto needed = Long(name->size() + 1);
        if (!buffer || *size < needed) {
            *size = needed;
            return Long(0);
        }
        std::memcpy(buffer, name->c_str(), size_t(needed));
        *size = needed;
        return Long(-1);
    });
}

char* LoginName()
{
    // An unknown name gives an empty text, which leaves null to mean that the call itself failed.
    // ComputerName follows the same rule.
    return Guarded<char*>(nullptr, [] { return NewString(sysinfo::UserName().value_or("")); });
}

char* ComputerName()
{
    return Guarded<char*>(nullptr, [] { return NewString(sysinfo::HostName().value_or("")); });
}

Long RegisterFennicFactory(const char* path)
{
    return processes::RegisterComponentLibrary(path);
}

Long AreSameStruct(const void* first, const void* second, Long count)
{
    // Tested before the null check so that two null pointers count as the same. A count of zero or
    // less also gives -1, whatever the pointers are.
    if (count <= 0 || first == second)
        return -1;
    if (!first || !second)
        return 0;
    // Raw bytes are compared, so padding between members counts: records whose members are all
    // equal can still be reported as different.
    return std::memcmp(first, second, size_t(count)) == 0 ? -1 : 0;
}

Long AffectSysColor(QPaintDevice* device, Long width, Long height, Long oldColour, Long newColour)
{
    try {
        devices::ReplaceColour(device, width, height, oldColour, newColour);
    } catch (...) {
    }
    // Given back whether or not the colours were replaced, so the result says nothing about
    // success.
    return width;
}

Long GetListItemHeight(QWidget* listBox)
{
    return devices::ListItemHeight(listBox);
}

Long WindowsVersion(char* buffer)
{
    return Guarded(Long(0), [&] {
        const std::string version = sysinfo::SystemVersion();
        if (!buffer)
            return Long(0);
        std::memcpy(buffer, version.c_str(), version.size() + 1);
        return Long(version.size());
    });
}

Long GetDeviceNumColors(QPaintDevice* device)
{
    return devices::NumberOfColours(device);
}

Long DelFile(const char* path)
{
    // Here 0 means success and -1 failure, the reverse of NetGetUser, where -1 is the good answer.
    return processes::DeleteFile(path) ? 0 : -1;
}

Boolean MyFindExecutable(const char* document, char* buffer)
{
    if (!document || !buffer)
        return kFalse;
    return Guarded(kFalse, [&] {
        const auto application = desktop::DefaultApplicationFor(PathOf(document));
        if (!application)
            return kFalse;
        const QByteArray program = QFile::encodeName(application->program);
        // The NUL needs a byte too, so a size equal to kTamsilPathCapacity is already too long. No
        // buffer size is passed in: the caller must provide kTamsilPathCapacity bytes. A refusal
        // leaves the buffer untouched.
        if (program.size() >= kTamsilPathCapacity)
            return kFalse;
        std::memcpy(buffer, program.constData(), size_t(program.size()) + 1);
        return kTrue;
    });
}

QImage* GetDocumentIcon(const char* document, Integer small)
{
    if (!document)
        return nullptr;
    // The caller owns the image. Unlike the texts from NewString it is a C++ object, released with
    // delete and not with free().
    return Guarded<QImage*>(nullptr, [&] { return desktop::DocumentIcon(PathOf(document), small != 0); });
}

Long GetValsC(char* text, double* values, Long maximum)
{
    return textsplit::ReadValues(text, values, maximum);
}

Long ZarnStrTok(char* text, Long* positions, Long maximum)
{
    return textsplit::TokenPositions(text, positions, maximum);
}

char* GenerateID()
{
    return Guarded<char*>(nullptr, [] { return NewString(sysinfo::GenerateId()); });
}

// ---------------------------------------------------------------- colours

void RGBtoHSL(Long colour, double* h, double* s, double* l)
{
    // The three parts are computed together; a caller that wants only some of them passes null for
    // the others.
    const colours::Hsl hsl = colours::RgbToHsl(colour);
    if (h)
        *h = hsl.h;
    if (s)
        *s = hsl.s;
    if (l)
        *l = hsl.l;
}

Long HSLtoRGB(double h, double s, double l)
{
    return colours::HslToRgb({h, s, l});
}

Long LightColor(Long colour, double factor)
{
    return colours::LightColor(colour, factor);
}

// ---------------------------------------------------------------- maths

Single ArcCos(Single x)
{
    return maths::ArcCos(x);
}

Single ArcSin(Single x)
{
    return maths::ArcSin(x);
}

Single TanH(Single x)
{
    return maths::TanH(x);
}

Single Modulo(Single a, Single b)
{
    return maths::Modulo(a, b);
}

Single Gamma(Single x)
{
    return maths::Gamma(x);
}

Single GammaN(Single a, Single x)
{
    return maths::GammaN(a, x);
}

}  // namespace tamsil
