// Every number of every fixture file, set in turn to values no form takes
// (0, -1, 1E-30, ±1E+30) and to the bounds of its field and one step past
// each, as another program or a text editor would write them. For each, one
// of these holds:
// - the file is refused, naming its line, or opens naming the value, and a
//   run refuses to start, or opens telling what it repaired (a link to a
//   section that does not exist is cut; plates stored where the blade has
//   none lose their data);
// - the project as opened holds what it held;
// - the value is one the check reads and finds within its field's range,
//   the range the field's form takes;
// - a run computes what it computed before.
//
// The last is the costly one, so each file is read as the program reads it
// (the read, the check of its values and the derived blade data), and a run
// is made only for a number the check does not read: a number the run reads
// without a check is then caught by its results. The file's own version is
// how it is written, not a value of the project, and is left out. The rows
// of a list are sampled (see the loop), which keeps the test to seconds.
#include "DriverTestSupport.h"
#include "ResultsDump.h"
#include "core/tests/FakeUi.h"

#include "core/CodeTables.h"
#include "core/Globals.h"
#include "core/ProjectDefaults.h"
#include "core/RudderFileReader.h"
#include "kernel/BladePreparation.h"
#include "kernel/BoundedValues.h"
#include "kernel/ComputationDriver.h"
#include "kernel/RunInputChecks.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <iterator>
#include <map>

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
    int heading;  // the comment line the value line follows: rows of one list share it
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

QByteArray NumberText(const QList<QByteArray>& lines, const NumberPlace& place)
{
    const std::pair<int, int> token = TokensOf(lines[place.line])[size_t(place.token)];
    return lines[place.line].mid(token.first, token.second);
}

QByteArray WithNumber(QList<QByteArray> lines, const NumberPlace& place, double value)
{
    const std::pair<int, int> token = TokensOf(lines[place.line])[size_t(place.token)];
    lines[place.line].replace(token.first, token.second, QByteArray::number(value, 'g', 9));
    return lines.join('\n');
}

// The file as the program reads it: the record and the plates it stores,
// and every value its check reads; nothing when the read refuses the file,
// naming the line.
struct ReadFile {
    TY_Rudder project;
    ZArray<TY_Plate> storedPlates;
    std::vector<OutOfRangeValue> checked;
    bool repaired = false;  // the read told what it repaired (a link to no section)
    bool Named() const
    {
        return std::any_of(checked.begin(), checked.end(),
                           [](const OutOfRangeValue& value) { return !value.field.isEmpty(); });
    }
};

std::optional<ReadFile> ReadAsOpened(const QByteArray& bytes)
{
    ReadFile read;
    try {
        RudderFileReader reader(bytes);
        NewRudderDefaults(read.project);
        const Single version = reader.ReadDataVersion();
        reader.ReadShipData(read.project.ShipData, version);
        reader.ReadRudderSections(read.project.RudderData, version, read.project.ShipData.RuleSet);
        read.storedPlates = reader.StoredPlates();
        read.repaired = !reader.Warnings().isEmpty();
    } catch (const RudderFileError&) {
        return std::nullopt;
    }
    // The check of an opening reads the plates as the file stores them.
    ZArray<TY_Plate>& plates = read.project.RudderData.Blade.Plates;
    std::swap(plates, read.storedPlates);
    read.checked = ValuesChecked(read.project.ShipData, read.project.RudderData);
    std::swap(plates, read.storedPlates);
    return read;
}

// The project as the opening leaves it, its blade data derived; nothing
// when plates stored where the blade has none lose their data, which the
// opening tells.
std::optional<TY_Rudder> OpenedProject(const ReadFile& read)
{
    FakeUi ui;
    TY_Rudder project = read.project;
    if (RecomputeBladeAfterRead(project.RudderData, read.storedPlates) > 0)
        return std::nullopt;
    return project;
}

// The value of the check that the edit changed: the first whose value
// differs (a value may bring others into the check, as a stiffener turned
// upright brings its angle).
const OutOfRangeValue* ChangedValue(const ReadFile& read, const ReadFile& original)
{
    for (size_t k = 0; k < std::min(read.checked.size(), original.checked.size()); ++k) {
        const double value = read.checked[k].value;
        const double before = original.checked[k].value;
        if (value != before && !(std::isnan(value) && std::isnan(before)))
            return &read.checked[k];
    }
    return nullptr;
}

// What a run of the project computes and shows, as text.
QStringList RunOf(const TY_Rudder& opened)
{
    FakeUi ui;
    TY_Rudder project = opened;
    if (codes::IsKnownRuleSet(project.ShipData.RuleSet))
        SetRuleFlags(project.ShipData.RuleSet);
    TY_ResRudder results;
    ChooseAllAssessments(results);
    RunComputation(project.ShipData, project.RudderData, results);
    QStringList text = DumpResults(results);
    text << ui.errorList;
    if (!ui.boxes.empty())
        text << ui.boxes.back().text;
    return text;
}

// The bounds of the field and one step past each: a code's step is 1, a
// real's a ten-thousandth of the bound (0.001 at 0).
std::vector<double> BoundValues(const ValueRange& range, bool code)
{
    const auto step = [code](double bound) { return code ? 1.0 : bound == 0 ? 1e-3 : std::fabs(bound) * 1e-4; };
    std::vector<double> values;
    for (const double bound : {range.low, range.high}) {
        if (!std::isfinite(bound) || std::fabs(bound) > 1e37)
            continue;
        values.push_back(bound);
        values.push_back(bound == range.low ? bound - step(bound) : bound + step(bound));
    }
    return values;
}

class EveryNumberTest : public ::testing::TestWithParam<QString> {};

}  // namespace

TEST_P(EveryNumberTest, EveryNumberIsCheckedOrComputesTheSame)
{
    const QString name = GetParam();
    const QByteArray bytes = EveryNumberFixture(name);
    ASSERT_FALSE(bytes.isEmpty());
    const QList<QByteArray> lines = bytes.split('\n');
    const std::optional<ReadFile> original = ReadAsOpened(bytes);
    ASSERT_TRUE(original && !original->Named());
    const std::optional<TY_Rudder> opened = OpenedProject(*original);
    ASSERT_TRUE(opened);
    const QStringList before = RunOf(*opened);

    const double probes[] = {1e30, -1e30, 0, -1, 1e-30};
    QStringList faults;
    int runs = 0;
    int reads = 0;
    std::map<std::pair<int, int>, int> rowsSeen;
    for (const NumberPlace& place : NumbersOf(lines)) {
        const QByteArray text = NumberText(lines, place);
        const bool code = !text.contains('.') && !text.contains('E') && !text.contains('e');
        // The rows of a list are values of one field: its first row takes
        // every value of the table and the field's bounds; each later row
        // 1E+30 and one other value of the table in turn, so that the run
        // stays short under the sanitizers too.
        const int row = rowsSeen[{place.heading, place.token}]++;
        std::vector<double> values(std::begin(probes), std::end(probes));
        if (row > 0)
            values = {probes[0], probes[1 + row % (std::size(probes) - 1)]};
        bool bounded = row > 0;
        for (size_t k = 0; k < values.size(); ++k) {
            const QByteArray edited = WithNumber(lines, place, values[k]);
            ++reads;
            const std::optional<ReadFile> read = ReadAsOpened(edited);
            if (!read)
                continue;  // refused, naming its line
            const OutOfRangeValue* changed = ChangedValue(*read, *original);
            // The field the check knows: its bounds are tried too.
            if (changed && !bounded) {
                bounded = true;
                const std::vector<double> bounds = BoundValues(changed->description->range, code);
                values.insert(values.end(), bounds.begin(), bounds.end());
            }
            if (read->repaired)
                continue;
            if (read->Named()) {
                // A run checks the project opened, which carries the stored
                // plates' data onto the plates rebuilt.
                TY_Rudder project = read->project;
                project.RudderData.Blade.Plates = read->storedPlates;
                if (OutOfRangeFaults(project.ShipData, project.RudderData).isEmpty())
                    faults << QStringLiteral("line %1, value %2 = %3: named at open, not refused by a run")
                                  .arg(place.line + 1)
                                  .arg(place.token + 1)
                                  .arg(values[k]);
                continue;
            }
            // Not read, or taken as its form takes it.
            if (read->project == original->project || changed)
                continue;
            // The project as opened: the same project computes the same.
            const std::optional<TY_Rudder> project = OpenedProject(*read);
            if (!project || *project == *opened)
                continue;
            ++runs;
            if (RunOf(*project) != before)
                faults << QStringLiteral("line %1, value %2 = %3: not named, and a run computes otherwise")
                              .arg(place.line + 1)
                              .arg(place.token + 1)
                              .arg(values[k]);
        }
    }
    RecordProperty("reads", reads);
    RecordProperty("runs", runs);
    EXPECT_TRUE(faults.isEmpty()) << runs << " runs " << reads << " reads " << faults.size() << " faults in " << qPrintable(name) << ":\n"
                                  << qPrintable(faults.mid(0, 400).join('\n'));
}

INSTANTIATE_TEST_SUITE_P(EachFixture, EveryNumberTest, ::testing::ValuesIn(FixtureFileNames().toVector()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.section('.', 0, 0).toStdString();
                         });
