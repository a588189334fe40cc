// Every number of every fixture file, set in turn to values no form takes
// (±1E+30, 0, -1, 1E-30) and to the bounds of its field and one step past
// each, as another program or a text editor would write them: every row of
// every list at the bounds of its field, each list under its own heading. The file is opened as the program opens it (its
// repairs and followed links included), and each value is judged against
// its field's description (ValueField.h: the range the form takes, the
// codes its list offers, and when the project uses it), not against the
// check:
// - a value the check reads is named at opening exactly when its
//   description refuses it, and a run refuses to start while it remains;
// - whenever the project as opened changed and nothing is named, a run
//   computes, refusing nothing the opening did not name, and the values it
//   brings up to date keep within their ranges (a value in range can push a
//   derived one out of its range);
// - a value the check does not read leaves the run as it was, but where the
//   opening tells what it repaired.
// A file refused whole, naming its line, is judged no further. That the
// form refuses such a value when typed and takes its correction in the box
// the description gives is the concern of the forms' test of the same
// values (ui/tests/NamedValuesFormsTest.cpp).
#include "DriverTestSupport.h"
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
#include <set>

namespace {

QByteArray EveryNumberFixture(const QString& name)
{
    QFile file(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    } catch (const RudderFileError&) {
        return std::nullopt;
    }
    file->checked = ValuesChecked(file->read.ShipData, file->read.RudderData);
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
    bool operator==(const RunShown& other) const
    {
        return shown == other.shown && DumpResults(results) == DumpResults(other.results);
    }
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

// The value of the check the edit changed: the first whose value differs (a
// value may bring others into the check, as a stiffener turned upright
// brings its angle).
const OutOfRangeValue* ChangedValue(const CheckedFile& edited, const CheckedFile& original)
{
    for (size_t k = 0; k < std::min(edited.checked.size(), original.checked.size()); ++k) {
        const double value = edited.checked[k].value;
        const double before = original.checked[k].value;
        if (value != before && !(std::isnan(value) && std::isnan(before)))
            return &edited.checked[k];
    }
    return nullptr;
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

// Whether the field's description takes the value as the project holds it.
// A material's value is used where its type offers it or the rules read it
// (MaterialValueFields.h); a value not used may hold anything.
bool DescriptionTakes(const OutOfRangeValue& value, const TY_ShipData& ship)
{
    for (const MaterialValueField& material : MaterialValueFields()) {
        if (value.description != &material.field)
            continue;
        const Long type = static_cast<const CMat*>(value.place)->MatType();
        const bool used = MaterialTypeUses(type, material.value) || RulesReadMaterialValue(material.value);
        return !used || material.field.range.Contains(value.value);
    }
    return FieldHolds(*value.description, value.value, ship);
}

// The bounds of the field's range, or of the codes its list offers, and
// one step past each: a code's step is 1, a real's a ten-thousandth of the
// bound (0.001 at 0); a code between those offered is tried too.
std::vector<double> BoundValues(const ValueField& field, const TY_ShipData& ship)
{
    std::vector<double> values;
    if (field.kind == FieldKind::Code) {
        std::vector<Long> codes = FieldCodes(field, ship);
        std::sort(codes.begin(), codes.end());
        if (codes.empty())
            return values;
        values = {double(codes.front() - 1), double(codes.front()), double(codes.back()), double(codes.back() + 1)};
        for (Long code = codes.front(); code <= codes.back(); ++code)
            if (!std::binary_search(codes.begin(), codes.end(), code)) {
                values.push_back(double(code));
                break;
            }
        return values;
    }
    const bool whole = field.kind == FieldKind::WholeNumber;
    const auto step = [whole](double bound) { return whole ? 1.0 : bound == 0 ? 1e-3 : std::fabs(bound) * 1e-4; };
    for (const double bound : {field.range.low, field.range.high}) {
        if (std::fabs(bound) > 1e37)
            continue;
        values.push_back(bound);
        values.push_back(bound == field.range.low ? bound - step(bound) : bound + step(bound));
    }
    return values;
}

class EveryNumberTest : public ::testing::TestWithParam<QString> {};

}  // namespace

TEST_P(EveryNumberTest, EveryNumberIsJudgedByItsFieldsDescription)
{
    const QString name = GetParam();
    const QByteArray bytes = EveryNumberFixture(name);
    ASSERT_FALSE(bytes.isEmpty());
    const QList<QByteArray> lines = bytes.split('\n');
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    const std::optional<CheckedFile> original = CheckedAsRead(bytes);
    const std::optional<OpenedFile> opened = OpenedAsTheProgramOpensIt(bytes, path);
    ASSERT_TRUE(original && opened && !opened->named);
    const RunShown before = RunOf(opened->project);
    ASSERT_FALSE(before.RefusesForRange());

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
    for (const NumberPlace& place : NumbersOf(lines)) {
        const bool firstRow = columnsSeen.insert({place.heading, place.token}).second;
        std::vector<double> values = firstRow ? probes : std::vector<double>{probes.front()};
        bool bounded = false;
        for (size_t k = 0; k < values.size(); ++k) {
            const double value = values[k];
            const QByteArray edited = WithNumber(lines, place, value);
            const std::optional<CheckedFile> read = CheckedAsRead(edited);
            if (!read || read->read == original->read)
                continue;  // refused, naming its line, or the same project
            const OutOfRangeValue* changed = ChangedValue(*read, *original);
            // The field the check reads: its bounds are tried too.
            if (changed && !bounded) {
                bounded = true;
                const std::vector<double> bounds = BoundValues(*changed->description, read->read.ShipData);
                values.insert(values.end(), bounds.begin(), bounds.end());
            }
            ++opens;
            const std::optional<OpenedFile> project = OpenedAsTheProgramOpensIt(edited, path);
            if (!project)
                continue;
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
                continue;
            // The project as opened changed: a run refuses to start while a
            // value named remains; else it computes, refusing nothing the
            // opening did not name, and the values it stores keep within
            // their ranges.
            if (project->named) {
                if (OutOfRangeFaults(project->project).isEmpty())
                    fault(place, value, QStringLiteral("named at opening, not refused by a run"));
                continue;
            }
            ++runs;
            const RunShown run = RunOf(project->project);
            if (run.RefusesForRange())
                fault(place, value, QStringLiteral("not named at opening, refused by a run"));
            else if (!ValuesOutOfRange(run.project.ShipData, run.project.RudderData).empty())
                fault(place, value, QStringLiteral("a run stores a value outside its range"));
            if (!changed && !project->repaired && !(run == before))
                fault(place, value, QStringLiteral("not read by the check, and a run computes otherwise"));
        }
    }
    RecordProperty("opens", opens);
    RecordProperty("runs", runs);
    EXPECT_TRUE(faults.isEmpty()) << opens << " opens, " << runs << " runs, " << faults.size() << " faults in "
                                  << qPrintable(name) << ":\n"
                                  << qPrintable(faults.mid(0, 200).join('\n'));
}

INSTANTIATE_TEST_SUITE_P(EachFixture, EveryNumberTest, ::testing::ValuesIn(FixtureFileNames().toVector()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.section('.', 0, 0).toStdString();
                         });
