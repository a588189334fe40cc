#include "kernel/ProjectOpening.h"

#include "core/CodeTables.h"
#include "core/DisplayState.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/KeptFilePlates.h"
#include "core/Messages.h"
#include "core/ProjectDefaults.h"
#include "core/RudderFile.h"
#include "core/RudderFileReader.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/BladePreparation.h"
#include "kernel/BoundedValues.h"
#include "kernel/LinkedValues.h"
#include "kernel/PlateRebuild.h"
#include "kernel/ProjectCommit.h"
#include "kernel/ProjectRecompute.h"
#include "kernel/ValueUpdates.h"

#include <exception>
#include <utility>

using namespace rudfile;

namespace {


// The values outside the ranges of the forms, each with the line it came
// from: the record read (its derived values as they now are, and the linked
// values its sources give no value for that a run could take), and the
// plates as the file stores them.
QStringList ValuesOutOfRangeAsRead(const RudderFileReader& reader, TY_Rudder& scratch)
{
    ZArray<TY_Plate> rebuilt;
    std::swap(rebuilt, scratch.RudderData.Blade.Plates);
    std::vector<OutOfRangeValue> outside = ValuesARunRefuses(scratch);
    std::swap(rebuilt, scratch.RudderData.Blade.Plates);
    const std::vector<OutOfRangeValue> plates = PlateValuesOutOfRange(reader.StoredPlates());
    outside.insert(outside.end(), plates.begin(), plates.end());
    QStringList lines;
    for (const OutOfRangeValue& value : outside) {
        const int line = reader.LineOf(value.place);
        lines << (line > 0 ? MessageText(Message::kFileOutOfRangeLine).arg(line) : QString()) + OutOfRangeText(value);
    }
    return lines;
}

// One warning names them all (a long list, the first ones): the file is
// open, with the values as read, and no run starts until they are corrected.
void WarnValuesOutOfRange(const QString& path, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    QStringList text{MessageText(Message::kTheFile), path, MessageText(Message::kFileOutOfRange),
                     MessageText(Message::kFileOutOfRangeKept), QString()};
    text << lines.mid(0, kNamedOutOfRange);
    if (lines.size() > kNamedOutOfRange)
        text << MessageText(Message::kAndMore).arg(lines.size() - kNamedOutOfRange);
    CursorDefault();
    Ui().MessageBox(text.join(kCarriageReturn), ApplicationTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
}

// The project as the file holds it: its plates as the file stores them,
// waiting to be matched to the zones its blade gives.
Single ReadAsStored(RudderFileReader& reader, TY_Rudder& scratch)
{
    const Single version = ReadProjectRecords(reader, scratch);
    TY_Blade& blade = scratch.RudderData.Blade;
    blade.Plates = reader.StoredPlates();
    blade.PlatesFitBlade = false;
    return version;
}

// An outline left open is offered to be closed, unless a value it is cut
// from lies outside its range (no plate is cut from it until corrected).
// Returns whether it was closed.
bool OfferToCloseContour(TY_RudderData& rudder)
{
    if (BladeGeometryOutOfRange(rudder.Blade))
        return false;
    PointArray& nodes = rudder.Blade.Contour.Nodes;
    const int count = nodes.UBound();
    CheckContourClosed(nodes, rudder.IsBladeClosed);
    return nodes.UBound() != count;
}

// The derived data of a project just read, brought up to date, an
// incoherent blade told. Returns how many plates lost their data.
int DeriveAsOpened(TY_Rudder& project)
{
    const int lost = RecomputeDerived(project, nullptr, WaitingPlates::Rebuild).platesLost;
    TellIncoherentBlade(project.RudderData);
    return lost;
}

// The whole read into the scratch record and its derived data brought up
// to date; throws on anything that stops it.
// outside receives the values outside their ranges. When bringing the
// derived data up to date changed what the file holds, repair (if given)
// receives what it changed.
Single ReadProject(RudderFileReader& reader, TY_Rudder& scratch, QStringList& outside,
                   std::optional<OpeningRepair>* repair)
{
    const Single version = ReadAsStored(reader, scratch);
    const TY_Rudder asRead = scratch;
    const bool closed = OfferToCloseContour(scratch.RudderData);
    const int lost = DeriveAsOpened(scratch);
    outside = ValuesOutOfRangeAsRead(reader, scratch);
    QStringList updated =
        KeptValueUpdates(asRead.RudderData, scratch.RudderData, MessageText(Message::kOpeningTheFile));
    if (repair && (closed || lost > 0 || !updated.isEmpty())) {
        TY_Rudder asStored = asRead;
        RecomputeDerived(asStored, nullptr);
        TakeStoredDerivedData(asStored, asRead);
        *repair = OpeningRepair{std::move(asStored), lost, std::move(updated)};
    }
    return version;
}

// Each derived value brought up to date, in the error list and in a warning
// box (the first ones of a long list).
void TellValuesUpdated(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    for (const QString& line : lines)
        Ui().PostErrorLine(line);
    QStringList text{MessageText(Message::kFileStaleValues), QString()};
    text << lines.mid(0, kNamedOutOfRange);
    if (lines.size() > kNamedOutOfRange)
        text << MessageText(Message::kAndMore).arg(lines.size() - kNamedOutOfRange);
    text << QString()
         << MessageText(Message::kFileStaleValuesUndo);
    WarningBox(text.join(kCarriageReturn));
    PromiseUndo();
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
        ShowMessage(MessageText(Message::kFileUnreadable), {path, error});
        return 0;
    }

    TY_Rudder scratch;
    Single version = 0;
    QStringList warnings;
    QStringList outside;
    ZArray<TY_Plate> stored;
    {
        FileStatusLine status(kReadingStatus, path);
        try {
            RudderFileReader reader(content);
            version = ReadProject(reader, scratch, outside, repair);
            warnings = reader.Warnings();
            stored = reader.StoredPlates();
        } catch (const RudderFileError& failure) {
            ShowMessage(MessageText(Message::kFileDamaged), {path, failure.line, failure.reason});
            return 0;
        } catch (const std::exception& failure) {
            ShowMessage(MessageText(Message::kFileUnreadable), {path, QString::fromLocal8Bit(failure.what())});
            return 0;
        }
    }
    for (const QString& warning : warnings)
        PostError(MessageText(Message::kWarningPrefix), {path + QStringLiteral(", ") + warning});
    WarnValuesOutOfRange(path, outside);

    project = std::move(scratch);
    KeepFilePlates(path, stored);
    const Long ruleSet = project.ShipData.RuleSet;
    if (codes::IsKnownRuleSet(ruleSet))
        SetRuleFlags(ruleSet);
    return version;
}

void NewProject(TY_Rudder& project)
{
    NewRudderDefaults(project);
    RecomputeDerived(project, nullptr);
}

void PrepareReadProject(TY_Rudder& project)
{
    OfferToCloseContour(project.RudderData);
    DeriveAsOpened(project);
}

void RecordOpeningRepair(const OpeningRepair& repair)
{
    const bool valuesOnly = repair.platesLost == 0 && !repair.valuesUpdated.isEmpty()
                            && repair.asStored.RudderData.Blade.Contour.Nodes == Project.RudderData.Blade.Contour.Nodes;
    const char* label = repair.platesLost > 0 ? kPlatesRebuiltLabel
                        : valuesOnly          ? kValuesUpdatedLabel
                                              : kContourClosedLabel;
    DataChangedFrom(repair.asStored, QString::fromLatin1(label));
    if (repair.platesLost > 0) {
        WarningBox(MessageText(Message::kFilePlatesDoNotFit) + PlatesLostMessage(repair.platesLost)
                   + PlatesKeptRemedy() + MessageText(Message::kFileKeepsThemUntilSaved));
        PromiseUndo();
    }
    TellValuesUpdated(repair.valuesUpdated);
}
