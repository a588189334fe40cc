#include "kernel/ProjectOpening.h"

#include "core/CodeTables.h"
#include "core/DisplayState.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ProjectDefaults.h"
#include "core/RudderFile.h"
#include "core/RudderFileReader.h"
#include "core/UiServices.h"
#include "kernel/BladePreparation.h"
#include "kernel/BoltPlaces.h"
#include "kernel/BoundedValues.h"
#include "kernel/PlateRebuild.h"
#include "kernel/SectionLinks.h"
#include "kernel/SectionShapes.h"

#include <exception>
#include <utility>

using namespace rudfile;

namespace {

const QString kDamagedFile = QStringLiteral("The file :²¤²cannot be read, line ¤: ¤.²Nothing was loaded.");
const QString kUnreadableFile = QStringLiteral("The file :²¤²cannot be read: ¤");

// The values outside the ranges of the forms, each with the line it came
// from: the record as read, and the plates the file stores.
QStringList ValuesOutOfRangeAsRead(const RudderFileReader& reader, const TY_Rudder& scratch)
{
    std::vector<OutOfRangeValue> outside = ValuesOutOfRange(scratch.ShipData, scratch.RudderData);
    const std::vector<OutOfRangeValue> plates = PlateValuesOutOfRange(reader.StoredPlates());
    outside.insert(outside.end(), plates.begin(), plates.end());
    QStringList lines;
    for (const OutOfRangeValue& value : outside) {
        const int line = reader.LineOf(value.place);
        lines << (line > 0 ? QStringLiteral("line %1: ").arg(line) : QString()) + OutOfRangeText(value);
    }
    return lines;
}

// One warning names them all (a long list, the first ones): the file is
// open, with the values as read, and no run starts until they are corrected.
void WarnValuesOutOfRange(const QString& path, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    QStringList text{QStringLiteral("The file :"), path,
                     QStringLiteral("holds values outside the ranges of their forms."),
                     QStringLiteral("They are kept as read; Compute refuses to run until each is corrected on its "
                                    "form."),
                     QString()};
    text << lines.mid(0, kNamedOutOfRange);
    if (lines.size() > kNamedOutOfRange)
        text << QStringLiteral("and %1 more.").arg(lines.size() - kNamedOutOfRange);
    CursorDefault();
    Ui().MessageBox(text.join(kCarriageReturn), ApplicationTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
}

// The file's records read into the scratch record, from its defaults;
// throws on anything that stops the read. Returns the data version.
Single ReadRecords(RudderFileReader& reader, TY_Rudder& scratch)
{
    NewRudderDefaults(scratch);
    const Single version = reader.ReadDataVersion();
    reader.ReadShipData(scratch.ShipData, version);
    reader.ReadRudderSections(scratch.RudderData, version, scratch.ShipData.RuleSet);
    return version;
}

// The whole read into the scratch record, the derived blade data, section
// shapes and bolt places included; throws on anything that stops it. outside
// receives the values outside their ranges, as read. When the rebuild of the blade data changed what the
// file holds, repair (if given) receives the project as the file holds it,
// as the read leaves it when the contour is kept open.
Single ReadProject(RudderFileReader& reader, TY_Rudder& scratch, QStringList& outside,
                   std::optional<OpeningRepair>* repair)
{
    const Single version = ReadRecords(reader, scratch);
    DeriveSectionShapes(scratch.RudderData);
    FollowBoltPlaces(scratch.RudderData.Coupling.Flange.Bolts);
    outside = ValuesOutOfRangeAsRead(reader, scratch);
    std::optional<TY_Rudder> asRead;
    if (repair)
        asRead = scratch;
    const int lost = RecomputeBladeAfterRead(scratch.RudderData, reader.StoredPlates());
    // Closing the contour adds its first node once more at its end.
    const auto nodeCount = [](const TY_Rudder& project) { return project.RudderData.Blade.Contour.Nodes.UBound(); };
    const bool closed = asRead && nodeCount(scratch) != nodeCount(*asRead);
    if (asRead && (closed || lost > 0)) {
        if (closed) {
            asRead->RudderData.IsBladeClosed = kFalse;
            UpdateContourFields(asRead->RudderData, kFalse);
        } else {
            asRead->RudderData = scratch.RudderData;
        }
        asRead->RudderData.Blade.Plates = reader.StoredPlates();
        // The plates as the file stores them wait for the next rebuild.
        asRead->RudderData.Blade.PlatesFitBlade = false;
        *repair = OpeningRepair{std::move(*asRead), lost};
    }
    return version;
}

// Each linked value brought up to date, in the error list and in a warning
// box (the first ones of a long list).
void TellLinkedValuesFollowed(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    for (const QString& line : lines)
        Ui().PostErrorLine(line);
    QStringList text{QStringLiteral("The file holds values of the direct calculation that no longer follow the "
                                    "sections or diameters they are linked to:"),
                     QString()};
    text << lines.mid(0, kNamedOutOfRange);
    if (lines.size() > kNamedOutOfRange)
        text << QStringLiteral("and %1 more.").arg(lines.size() - kNamedOutOfRange);
    text << QString()
         << QStringLiteral("Undo gives back the values the file holds; the file keeps them until it is saved.");
    WarningBox(text.join(kCarriageReturn));
}

// The values linked to their sources follow them, as an edit of a source
// leaves them. What changed joins the repair: one Undo gives back the
// values the file holds, with the rest of the file's content.
void FollowLinkedValuesAtOpening(TY_Rudder& scratch, std::optional<OpeningRepair>* repair)
{
    const TY_DCData asRead = scratch.RudderData.DC;
    const QStringList followed = FollowLinkedValues(scratch, QStringLiteral("Opening the file"));
    if (followed.isEmpty() || !repair)
        return;
    if (!repair->has_value()) {
        TY_Rudder asStored = scratch;
        asStored.RudderData.DC = asRead;
        *repair = OpeningRepair{std::move(asStored), 0};
    }
    (*repair)->linkedValuesFollowed = followed;
}

}  // namespace

Single OpenRudderFile(const QString& path, TY_Rudder& project, std::optional<OpeningRepair>* repair)
{
    if (repair)
        repair->reset();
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
    QStringList outside;
    {
        FileStatusLine status(kReadingStatus, path);
        try {
            RudderFileReader reader(content);
            version = ReadProject(reader, scratch, outside, repair);
            FollowLinkedValuesAtOpening(scratch, repair);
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
    WarnValuesOutOfRange(path, outside);

    project = std::move(scratch);
    const Long ruleSet = project.ShipData.RuleSet;
    if (codes::IsKnownRuleSet(ruleSet))
        SetRuleFlags(ruleSet);
    return version;
}

bool ReadStoredPlates(const QString& path, ZArray<TY_Plate>& plates)
{
    QByteArray content;
    QString error;
    if (!IsRudderFile(path) || !ReadWholeFile(path, content, error))
        return false;
    try {
        RudderFileReader reader(content);
        TY_Rudder scratch;
        ReadRecords(reader, scratch);
        plates = reader.StoredPlates();
    } catch (const RudderFileError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void RecordOpeningRepair(const OpeningRepair& repair)
{
    const bool linkedOnly = repair.platesLost == 0 && !repair.linkedValuesFollowed.isEmpty()
                            && repair.asStored.RudderData.Blade.Contour.Nodes == Project.RudderData.Blade.Contour.Nodes;
    const char* label = repair.platesLost > 0 ? kPlatesRebuiltLabel
                        : linkedOnly          ? kLinkedValuesFollowedLabel
                                              : kContourClosedLabel;
    DataChangedFrom(repair.asStored, QString::fromLatin1(label));
    if (repair.platesLost > 0)
        WarningBox(QStringLiteral("The plates stored in the file do not all fit its blade outline and stiffeners. ")
                   + PlatesLostMessage(repair.platesLost) + PlatesKeptRemedy()
                   + QStringLiteral(" The file keeps them until it is saved."));
    TellLinkedValuesFollowed(repair.linkedValuesFollowed);
}
