#include "kernel/ProjectOpening.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ProjectDefaults.h"
#include "core/RudderFile.h"
#include "core/RudderFileReader.h"
#include "kernel/BladePreparation.h"

#include <exception>
#include <utility>

using namespace rudfile;

namespace {

const QString kDamagedFile = QStringLiteral("The file :²¤²cannot be read, line ¤: ¤.²Nothing was loaded.");
const QString kUnreadableFile = QStringLiteral("The file :²¤²cannot be read: ¤");

// The whole read into the scratch record, the derived blade data included;
// throws on anything that stops it. When the user let an open contour be
// closed, beforeRepair (if given) receives the project as the file holds
// it, as the read leaves it when the contour is kept open.
Single ReadProject(RudderFileReader& reader, TY_Rudder& scratch, std::optional<TY_Rudder>* beforeRepair)
{
    NewRudderDefaults(scratch);
    const Single version = reader.ReadDataVersion();
    reader.ReadShipData(scratch.ShipData, version);
    reader.ReadRudderSections(scratch.RudderData, version, scratch.ShipData.RuleSet);
    std::optional<TY_Rudder> asRead;
    if (beforeRepair)
        asRead = scratch;
    RecomputeBladeAfterRead(scratch.RudderData, reader.StoredPlates());
    // Closing the contour adds its first node once more at its end.
    const auto nodeCount = [](const TY_Rudder& project) { return project.RudderData.Blade.Contour.Nodes.UBound(); };
    if (asRead && nodeCount(scratch) != nodeCount(*asRead)) {
        asRead->RudderData.IsBladeClosed = kFalse;
        UpdateContourFields(asRead->RudderData, kFalse);
        *beforeRepair = std::move(asRead);
    }
    return version;
}

}  // namespace

Single OpenRudderFile(const QString& path, TY_Rudder& project, std::optional<TY_Rudder>* beforeRepair)
{
    if (beforeRepair)
        beforeRepair->reset();
    if (!IsRudderFile(path)) {
        ShowMessage(int(kNotARudderFile), {path});
        return 0;
    }
    QByteArray content;
    QString error;
    if (!ReadWholeFile(path, content, error)) {
        ShowMessage(kUnreadableFile, {path, error});
        return 0;
    }

    TY_Rudder scratch;
    Single version = 0;
    QStringList warnings;
    {
        FileStatusLine status(kReadingStatus, path);
        try {
            RudderFileReader reader(content);
            version = ReadProject(reader, scratch, beforeRepair);
            warnings = reader.Warnings();
        } catch (const RudderFileError& failure) {
            ShowMessage(kDamagedFile, {path, failure.line, failure.reason});
            return 0;
        } catch (const std::exception& failure) {
            ShowMessage(kUnreadableFile, {path, QString::fromLocal8Bit(failure.what())});
            return 0;
        }
    }
    for (const QString& warning : warnings)
        PostError(QStringLiteral("Warning:"), {path + QStringLiteral(", ") + warning});

    project = std::move(scratch);
    const Long ruleSet = project.ShipData.RuleSet;
    if (codes::IsKnownRuleSet(ruleSet))
        SetRuleFlags(ruleSet);
    return version;
}

