/*
 * Checks that a library reports exactly the version the program requires. Each query is a lambda,
 * so building a LibraryVersionQuery calls no library yet. VersionMismatchOf runs the query and
 * turns an exception into a mismatch; LibraryVersionMismatch returns that result for a list, and
 * RequireLibraryVersion throws it as an error.
 */
#include "LibraryVersions.h"

#include "DataVersion.h"
#include "Dll_Ledrin.h"
#include "Dll_Rudder.h"
#include "Dll_Stavik.h"
#include "GeneralTools.h"
#include "LibraryBinding.h"
#include "Messages.h"

#include <exception>

LibraryVersionQuery RudderLibraryVersion()
{
    return {QString::fromLatin1(kRudderLibrary), kDataVersion, [] { return dll::GetRudderDataVersion(); }};
}

LibraryVersionQuery BeamSolverVersion()
{
    return {QString::fromLatin1(kStavikLibrary), 0.9f, [] { return dll::GetBeamVersion(); }};
}

LibraryVersionQuery LegacyImportVersion()
{
    return {QString::fromLatin1(kLedrinLibrary), 1.1f, [] { return dll::getledrinversion(); }};
}

QString LibraryVersionTemplate()
{
    return QStringLiteral(u"Program extension '¤' version is ¤ instead of ¤");
}

namespace {

// The message's arguments for one library (see LibraryVersionMismatch), or
// nothing when its version is the one required.
std::optional<QVariantList> VersionMismatchOf(const LibraryVersionQuery& library)
{
    Single reported = 0;
    QString failure;
    try {
        reported = library.query();
    } catch (const std::exception& error) {
        // The leading carriage return keeps failure non-empty even when the exception has no text,
        // so the test below cannot take a failed query for an answered one.
        failure = kCarriageReturn + QString::fromLocal8Bit(error.what());
    }
    // A newer library is refused like an older one: 1.2 reported where 1.1 is required is a
    // mismatch.
    if (failure.isEmpty() && reported == library.required)
        return std::nullopt;
    return QVariantList{library.displayName, VersionText(reported), VersionText(library.required), failure};
}

}  // namespace

std::optional<QVariantList> LibraryVersionMismatch(const std::vector<LibraryVersionQuery>& libraries)
{
    for (const LibraryVersionQuery& library : libraries)
        if (std::optional<QVariantList> mismatch = VersionMismatchOf(library))
            return mismatch;
    return std::nullopt;
}

void RequireLibraryVersion(const LibraryVersionQuery& library)
{
    const std::optional<QVariantList> mismatch = VersionMismatchOf(library);
    if (!mismatch)
        return;
    // The failure follows the versions directly: a plain mismatch ends on
    // the version required.
    const QString text = ExpandMessage(LibraryVersionTemplate(), mismatch->mid(0, 3)) + mismatch->value(3).toString();
    throw LibraryError(text.toLocal8Bit().toStdString());
}
