// Every number of every fixture file, and every number the generator
// varied in the generated projects (GeneratedProjects.h), set in turn to
// values no form takes (±1E+30, 0, -1, 1E-30) and to the bounds of its
// field and one step past each, as another program or a text editor would
// write them: every row of every list at the bounds of its field, each list
// under its own heading.
// The file is opened as the program opens it (its repairs and followed
// links included), and each value is judged against its field's
// description (ValueField.h: the range the form takes, the codes its list
// offers, and when the project uses it), not against the check:
// - a value the check reads is named at opening exactly when its
//   description refuses it, and a run refuses to start while it remains;
// - whenever the project as opened changed and nothing is named, a run
//   computes, refusing nothing the opening did not name, and the values it
//   brings up to date keep within their ranges (a value in range can push a
//   derived one out of its range);
// - a value the check does not read, or whose description calls it unused
//   (a material's value its type neither offers nor the rules read), leaves
//   the run as it was, but where the opening tells what it repaired;
// - a value the project uses is one the run reads: set to an end of its
//   range (a code also to the others of its list), it changes some result
//   of a full run (every assessment, beam model on), or is refused for a
//   value derived from it, or its description says why not
//   (ValueField::noEndChangesARun).
// A file refused whole, naming its line, is judged no further. That the
// form refuses such a value when typed and takes its correction in the box
// the description gives is the concern of the forms' test of the same
// values (ui/tests/NamedValuesFormsTest.cpp).
#include "DriverTestSupport.h"
#include "GeneratedProjects.h"
#include "ResultsDump.h"
#include "core/tests/FakeUi.h"

#include "core/CodeTables.h"
#include "core/Globals.h"
#include "core/MaterialValueFields.h"
#include "core/ProjectDefaults.h"
#include "core/RudderFileReader.h"
#include "kernel/BoundedValues.h"
#include "kernel/ComputationDriver.h"
#include "kernel/DCModelRows.h"
#include "kernel/ProjectOpening.h"
#include "kernel/RunInputChecks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// A file whose numbers are edited: a fixture, or a generated project.
struct NumbersFile {
    QString name;  // the fixture's file name, or the generated project's
    const GeneratedProject* generated = nullptr;
};

void PrintTo(const NumbersFile& file, std::ostream* out)
{
    *out << qPrintable(file.name);
}

QByteArray FixtureBytes(const QString& name)
{
    QFile file(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray BytesOf(const NumbersFile& numbers)
{
    return numbers.generated ? GeneratedFile(*numbers.generated) : FixtureBytes(numbers.name);
}

std::vector<NumbersFile> FixtureFiles()
{
    std::vector<NumbersFile> files;
    for (const QString& name : FixtureFileNames())
        files.push_back({name});
    return files;
}

std::vector<NumbersFile> GeneratedFiles()
{
    std::vector<NumbersFile> files;
    for (const GeneratedProject& project : GeneratedProjects())
        files.push_back({QString::fromLatin1(project.name) + QStringLiteral(".rud"), &project});
    return files;
}

// A number's place in the file: its line (from 0) and its place among the
// blank-separated values of the line (from 0).
struct NumberPlace {
    int line;
    int token;
    int heading;  // the comment line the value line follows: the rows of a list share it
};

// The start and length of each blank-separated value of the line.
std::vector<std::pair<int, int>> TokensOf(const QByteArray& line)
{
    std::vector<std::pair<int, int>> tokens;
    int k = 0;
    while (k < line.size()) {
        while (k < line.size() && std::isspace((unsigned char)line[k]))
            ++k;
        const int start = k;
        while (k < line.size() && !std::isspace((unsigned char)line[k]))
            ++k;
        if (k > start)
            tokens.push_back({start, k - start});
    }
    return tokens;
}

bool IsNumberText(const QByteArray& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// The numbers of the file's value lines. Comments and headers hold none;
// a line of text (a ship's name, a title) is not a line of values even where
// it holds a number; the file's version is how it is written, not a value of
// the project.
std::vector<NumberPlace> NumbersOf(const QList<QByteArray>& lines)
{
    std::vector<NumberPlace> places;
    bool versionNext = false;
    int heading = 0;
    for (int line = 0; line < lines.size(); ++line) {
        const QByteArray trimmed = lines[line].trimmed();
        if (trimmed.startsWith('*'))
            heading = line;
        if (trimmed.startsWith("---")) {
            versionNext = trimmed.contains(" VERSION ");
            continue;
        }
        if (trimmed.isEmpty() || trimmed.startsWith('*'))
            continue;
        if (versionNext) {
            versionNext = false;
            continue;
        }
        const std::vector<std::pair<int, int>> tokens = TokensOf(lines[line]);
        const bool values = std::all_of(tokens.begin(), tokens.end(), [&](const std::pair<int, int>& token) {
            const QByteArray text = lines[line].mid(token.first, token.second);
            return text == "$" || IsNumberText(text);
        });
        if (!values)
            continue;
        for (int token = 0; token < int(tokens.size()); ++token)
            if (IsNumberText(lines[line].mid(tokens[size_t(token)].first, tokens[size_t(token)].second)))
                places.push_back({line, token, heading});
    }
    return places;
}

// The numbers of a generated project's file on the lines the fixture it
// was made from does not hold under the same heading: those the generator
// varied. The others were judged on the fixture, each file a run of its
// own under the sanitizers.
std::vector<NumberPlace> VariedNumbers(const QList<QByteArray>& lines, const QList<QByteArray>& fixture)
{
    std::set<std::pair<QByteArray, QByteArray>> held;
    for (const NumberPlace& place : NumbersOf(fixture))
        held.insert({fixture[place.heading], fixture[place.line]});
    std::vector<NumberPlace> varied;
    for (const NumberPlace& place : NumbersOf(lines))
        if (!held.contains({lines[place.heading], lines[place.line]}))
            varied.push_back(place);
    return varied;
}

QByteArray WithNumber(QList<QByteArray> lines, const NumberPlace& place, double value)
{
    const std::pair<int, int> token = TokensOf(lines[place.line])[size_t(place.token)];
    lines[place.line].replace(token.first, token.second, QByteArray::number(value, 'g', 9));
    return lines.join('\n');
}

// The values the check reads in the file as the reader leaves it, the
// record kept with them (the values point into it): the values the opening
// names, before the blade data and the links follow them.
struct CheckedFile {
    TY_Rudder read;
    std::vector<OutOfRangeValue> checked;
    std::vector<int> lines;  // the line (from 1) each checked value was read from; 0 none
};

std::optional<CheckedFile> CheckedAsRead(const QByteArray& bytes)
{
    auto file = std::make_optional<CheckedFile>();
    try {
        RudderFileReader reader(bytes);
        NewRudderDefaults(file->read);
        const Single version = reader.ReadDataVersion();
        reader.ReadShipData(file->read.ShipData, version);
        reader.ReadRudderSections(file->read.RudderData, version, file->read.ShipData.RuleSet);
        // The check of an opening reads the plates as the file stores them.
        file->read.RudderData.Blade.Plates = reader.StoredPlates();
        file->checked = ValuesChecked(file->read.ShipData, file->read.RudderData);
        for (const OutOfRangeValue& value : file->checked)
            file->lines.push_back(reader.LineOf(value.place));
    } catch (const RudderFileError&) {
        return std::nullopt;
    }
    return file;
}

// The project as the program opens the file, whether the opening named
// values outside their ranges, and whether it told what it repaired (plates
// stored where the blade has none, a contour closed, links followed);
// nothing when the file is refused.
struct OpenedFile {
    TY_Rudder project;
    bool named = false;
    bool repaired = false;
};

std::optional<OpenedFile> OpenedAsTheProgramOpensIt(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return std::nullopt;
    file.close();
    FakeUi ui;
    OpenedFile opened;
    std::optional<OpeningRepair> repair;
    if (!(OpenRudderFile(path, opened.project, &repair) > 0))
        return std::nullopt;
    opened.repaired = repair.has_value();
    opened.named = std::any_of(ui.boxes.begin(), ui.boxes.end(), [](const FakeUi::Box& box) {
        return box.text.contains(QStringLiteral("holds values outside the ranges of their forms"));
    });
    return opened;
}

// What a run of the project shows, what it computes, and the project as it
// leaves it (a run brings up to date values the data file keeps).
struct RunShown {
    QStringList shown;  // the error list and the outcome
    TY_ResRudder results;
    TY_Rudder project;

    bool RefusesForRange() const { return !shown.filter(QStringLiteral(": correct it to compute!")).isEmpty(); }
};

// A run as another is compared with it: what it shows, and what it computes
// as a dump, written once for the run before the edits.
struct RunOutcome {
    QStringList shown;
    QStringList results;

    explicit RunOutcome(const RunShown& run) : shown(run.shown), results(DumpResults(run.results)) {}
    bool operator==(const RunOutcome&) const = default;
};

RunShown RunOf(const TY_Rudder& opened)
{
    FakeUi ui;
    RunShown run;
    TY_Rudder& project = run.project;
    project = opened;
    if (codes::IsKnownRuleSet(project.ShipData.RuleSet))
        SetRuleFlags(project.ShipData.RuleSet);
    ChooseAllAssessments(run.results);
    RunComputation(project, run.results);
    run.shown = ui.errorList;
    if (!ui.boxes.empty())
        run.shown << ui.boxes.back().text;
    return run;
}

// The place in the check of the value the edit changed: the first whose
// value differs (a value may bring others into the check, as a stiffener
// turned upright brings its angle).
std::optional<size_t> ChangedValue(const CheckedFile& edited, const CheckedFile& original)
{
    for (size_t k = 0; k < std::min(edited.checked.size(), original.checked.size()); ++k) {
        const double value = edited.checked[k].value;
        const double before = original.checked[k].value;
        if (value != before && !(std::isnan(value) && std::isnan(before)))
            return k;
    }
    return std::nullopt;
}

// Whether the value is one of the beam model's that follows its source (a
// section, or a diameter): the opening and a run derive it anew, and its
// source is what the user corrects.
bool IsDerivedDCValue(const TY_RudderData& rudder, const OutOfRangeValue& value)
{
    const TY_DCData& dc = rudder.DC;
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
        const DCLinkKind kind = row.kind;
        if (value.description == &row.valueField)
            return IsDCValueDerived(dc, kind);
    }
    return false;
}

// Whether the field's description says the project uses the value: a
// material's value where its type offers it or the rules read it
// (MaterialValueFields.h); every other value the check reads.
bool DescribedAsUsed(const OutOfRangeValue& value)
{
    const MaterialValueField* material = MaterialValueOf(value.description);
    if (!material)
        return true;
    const Long type = static_cast<const CMat*>(value.place)->MatType();
    return MaterialTypeUses(type, material->value) || RulesReadMaterialValue(material->value);
}

// Whether the field's description takes the value as the project holds it:
// a value not used may hold anything.
bool DescriptionTakes(const OutOfRangeValue& value, const TY_ShipData& ship)
{
    if (MaterialValueOf(value.description))
        return !DescribedAsUsed(value) || value.description->range.Contains(value.value);
    return FieldHolds(*value.description, value.value, ship);
}

// The step from a bound of the field's range to the next value tried: 1
// for a whole number, else a ten-thousandth of the bound (0.001 at 0).
double StepAt(const ValueField& field, double bound)
{
    if (field.kind == FieldKind::WholeNumber)
        return 1;
    return bound == 0 ? 1e-3 : std::fabs(bound) * 1e-4;
}

// The codes the field's list offers for the ship, ascending.
std::vector<Long> SortedCodes(const ValueField& field, const TY_ShipData& ship)
{
    std::vector<Long> codes = FieldCodes(field, ship);
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The ends of the field's range as the form takes them: a closed end
// itself, an open one a step inside it; a code's first and last of its
// list. A range without an end (beyond every number a single holds) has
// none there.
std::vector<double> EndValues(const ValueField& field, const TY_ShipData& ship)
{
    if (field.kind == FieldKind::Code) {
        const std::vector<Long> codes = SortedCodes(field, ship);
        if (codes.empty())
            return {};
        return {double(codes.front()), double(codes.back())};
    }
    std::vector<double> ends;
    const ValueRange& range = field.range;
    if (std::fabs(range.low) <= 1e37)
        ends.push_back(range.lowExcluded ? range.low + StepAt(field, range.low) : range.low);
    if (std::fabs(range.high) <= 1e37)
        ends.push_back(range.highExcluded ? range.high - StepAt(field, range.high) : range.high);
    return ends;
}

// The ends of the field's range (EndValues), its bounds, or the codes its
// list offers, and one step past each: a code's step is 1; a code between
// those offered is tried too.
std::vector<double> BoundValues(const ValueField& field, const TY_ShipData& ship)
{
    std::vector<double> values = EndValues(field, ship);
    if (field.kind == FieldKind::Code) {
        const std::vector<Long> codes = SortedCodes(field, ship);
        if (codes.empty())
            return values;
        values.insert(values.end(), {double(codes.front() - 1), double(codes.back() + 1)});
        for (Long code = codes.front(); code <= codes.back(); ++code)
            if (!std::binary_search(codes.begin(), codes.end(), code)) {
                values.push_back(double(code));
                break;
            }
        return values;
    }
    for (const double bound : {field.range.low, field.range.high}) {
        if (std::fabs(bound) > 1e37)
            continue;
        const double step = StepAt(field, bound);
        if (bound == field.range.low ? field.range.lowExcluded : field.range.highExcluded)
            values.push_back(bound);
        values.push_back(bound == field.range.low ? bound - step : bound + step);
    }
    return values;
}

// Whether some end of the range of a value the project uses changes what a
// run computes, judged where the number edited is that value (not a count
// that moves the lines read) and the value is not one of the beam model's
// that follows its source, which the opening derives anew. A run refused
// for a value derived from the end (an inertia from a section's node)
// counts as a change.
struct EndsOfTheValue {
    const ValueField* description = nullptr;
    size_t index = 0;          // the value's place in the check
    std::vector<double> ends;  // empty: not judged
    std::vector<double> codes;  // a code's list beyond its ends
    bool tried = false;         // a file with the value at an end (or another code) was read
    bool changeTheRun = false;

    // The first edit that changed a checked value; written, the number it
    // wrote.
    void Start(const CheckedFile& read, size_t changedAt, const NumberPlace& place, double written)
    {
        const OutOfRangeValue& value = read.checked[changedAt];
        const int line = read.lines[changedAt];
        const bool atPlace = line == place.line + 1 || (line == 0 && Single(value.value) == Single(written));
        if (!atPlace || IsDerivedDCValue(read.read.RudderData, value) || !DescribedAsUsed(value))
            return;
        description = value.description;
        index = changedAt;
        ends = EndValues(*description, read.read.ShipData);
        if (description->kind == FieldKind::Code)
            for (const Long code : SortedCodes(*description, read.read.ShipData))
                if (std::find(ends.begin(), ends.end(), double(code)) == ends.end())
                    codes.push_back(double(code));
    }

    // Whether the edit, read, put the value at an end of its range (or
    // another code of its list); one that put the number elsewhere ends the
    // judgement. A file refused whole judges nothing.
    bool AtAnEnd(const CheckedFile& read, double value)
    {
        const bool judged = std::find(ends.begin(), ends.end(), value) != ends.end()
                            || std::find(codes.begin(), codes.end(), value) != codes.end();
        if (!judged)
            return false;
        if (index >= read.checked.size() || Single(read.checked[index].value) != Single(value)) {
            ends.clear();
            codes.clear();
            return false;
        }
        tried = true;
        return true;
    }

    // The other codes of the list, to try while no end changed the run.
    std::vector<double> OtherCodes() const { return changeTheRun ? std::vector<double>{} : codes; }

    bool Unexplained() const { return tried && !ends.empty() && !changeTheRun && !*description->noEndChangesARun; }
};

class EveryNumberTest : public ::testing::TestWithParam<NumbersFile> {};

}  // namespace

TEST_P(EveryNumberTest, EveryNumberIsJudgedByItsFieldsDescription)
{
    const QString name = GetParam().name;
    const QByteArray bytes = BytesOf(GetParam());
    ASSERT_FALSE(bytes.isEmpty());
    const QList<QByteArray> lines = bytes.split('\n');
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    const std::optional<CheckedFile> original = CheckedAsRead(bytes);
    const std::optional<OpenedFile> opened = OpenedAsTheProgramOpensIt(bytes, path);
    ASSERT_TRUE(original && opened && !opened->named);
    const RunShown before = RunOf(opened->project);
    ASSERT_FALSE(before.RefusesForRange());
    const RunOutcome outcomeBefore(before);

    // The first number of a column takes every probe; the other rows of its
    // list 1E+30 and the bounds of their field, so that the test keeps to
    // its time under the sanitizers too.
    const std::vector<double> probes = {1e30, -1e30, 0, -1, 1e-30};
    std::set<std::pair<int, int>> columnsSeen;
    QStringList faults;
    const auto fault = [&faults](const NumberPlace& place, double value, const QString& what) {
        faults << QStringLiteral("line %1, value %2 = %3: %4").arg(place.line + 1).arg(place.token + 1).arg(value).arg(what);
    };
    int opens = 0;
    int runs = 0;
    const std::vector<NumberPlace> places =
        GetParam().generated ? VariedNumbers(lines, FixtureBytes(QString::fromLatin1(GetParam().generated->fixture)).split('\n'))
                             : NumbersOf(lines);
    for (const NumberPlace& place : places) {
        const bool firstRow = columnsSeen.insert({place.heading, place.token}).second;
        std::vector<double> values = firstRow ? probes : std::vector<double>{probes.front()};
        bool bounded = false;
        EndsOfTheValue ends;
        const auto tryValue = [&](double value) {
            const QByteArray edited = WithNumber(lines, place, value);
            const std::optional<CheckedFile> read = CheckedAsRead(edited);
            if (!read || read->read == original->read)
                return;  // refused, naming its line, or the same project
            const std::optional<size_t> changedAt = ChangedValue(*read, *original);
            const OutOfRangeValue* changed = changedAt ? &read->checked[*changedAt] : nullptr;
            // The field the check reads: its bounds are tried too.
            if (changed && !bounded) {
                bounded = true;
                const std::vector<double> bounds = BoundValues(*changed->description, read->read.ShipData);
                values.insert(values.end(), bounds.begin(), bounds.end());
                ends.Start(*read, *changedAt, place, value);
            }
            const bool atAnEnd = ends.AtAnEnd(*read, value);
            ++opens;
            const std::optional<OpenedFile> project = OpenedAsTheProgramOpensIt(edited, path);
            if (!project)
                return;
            // A derived value of the beam model is judged as the opening
            // derives it, by the run below, not as the file holds it.
            if (changed && !IsDerivedDCValue(read->read.RudderData, *changed)) {
                const bool refused = !DescriptionTakes(*changed, read->read.ShipData);
                const bool named = !changed->field.isEmpty();
                if (refused != named)
                    fault(place, value,
                          refused ? QStringLiteral("its description refuses it, the check does not name it")
                                  : QStringLiteral("named, though its description takes it"));
            }
            if (project->project == opened->project)
                return;
            // The project as opened changed: a run refuses to start while a
            // value named remains (at an end of the value's range, a value
            // derived from it); else it computes, refusing nothing the
            // opening did not name, and the values it stores keep within
            // their ranges.
            if (project->named) {
                if (OutOfRangeFaults(project->project).isEmpty())
                    fault(place, value, QStringLiteral("named at opening, not refused by a run"));
                ends.changeTheRun = ends.changeTheRun || atAnEnd;
                return;
            }
            ++runs;
            const RunShown run = RunOf(project->project);
            if (run.RefusesForRange())
                fault(place, value, QStringLiteral("not named at opening, refused by a run"));
            else if (!ValuesOutOfRange(run.project.ShipData, run.project.RudderData).empty())
                fault(place, value, QStringLiteral("a run stores a value outside its range"));
            // Whether the run computes otherwise matters at an end of the
            // value's range not yet seen to change it, and for a value the
            // run is not to read.
            const bool endToJudge = atAnEnd && !ends.changeTheRun;
            const bool notToBeRead = !project->repaired && (!changed || !DescribedAsUsed(*changed));
            if (!endToJudge && !notToBeRead)
                return;
            const bool runChanged = !(RunOutcome(run) == outcomeBefore);
            ends.changeTheRun = ends.changeTheRun || (atAnEnd && runChanged);
            if (runChanged && notToBeRead)
                fault(place, value,
                      changed ? QStringLiteral("its description calls it unused, and a run computes otherwise")
                              : QStringLiteral("not read by the check, and a run computes otherwise"));
        };
        for (size_t k = 0; k < values.size(); ++k)
            tryValue(values[k]);
        // A code whose list's ends change nothing: any other of its list.
        for (const double code : ends.OtherCodes())
            if (!ends.changeTheRun)
                tryValue(code);
        if (ends.Unexplained())
            faults << QStringLiteral("line %1, value %2 (%3): no end of its range changes what a run computes, and "
                                     "its description says not why")
                          .arg(place.line + 1)
                          .arg(place.token + 1)
                          .arg(FieldName(*ends.description));
    }
    RecordProperty("opens", opens);
    RecordProperty("runs", runs);
    EXPECT_TRUE(faults.isEmpty()) << opens << " opens, " << runs << " runs, " << faults.size() << " faults in "
                                  << qPrintable(name) << ":\n"
                                  << qPrintable(faults.mid(0, 200).join('\n'));
}

std::string FileName(const ::testing::TestParamInfo<NumbersFile>& info)
{
    return info.param.name.section('.', 0, 0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachFixture, EveryNumberTest, ::testing::ValuesIn(FixtureFiles()), FileName);
INSTANTIATE_TEST_SUITE_P(Generated, EveryNumberTest, ::testing::ValuesIn(GeneratedFiles()), FileName);
