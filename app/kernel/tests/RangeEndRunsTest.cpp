// Projects whose values lie at the ends of their ranges, as another tool
// could write them: each fixture and generated project, with a few of the
// numbers a run reads set at random (seeded) to a tiny value inside the
// range (1E-30, or the low end where it lies above 0) or to the greatest the
// range takes, saved, opened and computed with every assessment. What the
// opening and the run tell the user names the values the user gave, never
// a field of the results record, which the user does not know:
// - no message holds a name of the results record as the record writes it
//   ("HornResults(1).Z", "NormalForces.CR(2)", "IceGoverns");
// - a result that is not a finite number is told with a value the test set
//   ("... with d of the horn = 1E-30 m");
// - a typed span of the beam model is never told by the message of the
//   spans the levels give.
#include "DriverTestSupport.h"
#include "GeneratedProjects.h"
#include "core/tests/FakeUi.h"

#include "core/CodeTables.h"
#include "core/Globals.h"
#include "core/MaterialValueFields.h"
#include "core/RudderFile.h"
#include "kernel/BoundedValues.h"
#include "kernel/ComputationDriver.h"
#include "kernel/ProjectOpening.h"
#include "kernel/ResultFields.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>
#include <vector>

namespace {

// Runs of each project, each with one to three values at an end of its
// range.
constexpr int kRunsPerProject = 64;
constexpr int kMostValuesSet = 6;

struct RangeEndProject {
    QString name;
    QByteArray bytes;  // the data file
    unsigned seed;     // of the project's runs
};

void PrintTo(const RangeEndProject& project, std::ostream* out)
{
    *out << qPrintable(project.name);
}

std::vector<RangeEndProject> Projects()
{
    std::vector<RangeEndProject> projects;
    for (const QString& name : FixtureFileNames()) {
        QFile file(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(name));
        projects.push_back({name.section('.', 0, 0), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
                            unsigned(projects.size())});
    }
    for (const GeneratedProject& generated : GeneratedProjects())
        projects.push_back({QString::fromLatin1(generated.name), GeneratedFile(generated), unsigned(projects.size())});
    return projects;
}

// Every name of the results record's fields as the record writes them into
// a path: a name with its index ("HornResults(", ".CR("), a name the next
// follows ("NormalForces."), a field of a record (".Z", ".PushPerm"), and a
// name that joins words without a blank ("IceGoverns"). A short name alone
// ("k11", which the result pages print as its label) is an ordinary word.
std::vector<QRegularExpression> ResultNamePatterns()
{
    TY_ResRudder results;
    results.SectionResults.ReDim(1, 1);
    results.HornResults.ReDim(1, 1);
    results.FlangeResult.EdgeChecks.ReDim(1, 1);
    results.PlatingResult.PlateResults.ReDim(1, 1);
    std::set<QString> patterns;
    const QRegularExpression step(QStringLiteral("^([A-Za-z][A-Za-z0-9]*)(\\(.*)?$"));
    const QRegularExpression joinedWords(QStringLiteral("[a-z][A-Z]"));
    ForEachResultField(results, [&](const ResultPath& path, double) {
        // "Centroid.u" is one name of the walk with a dot in it.
        const QStringList steps = path.Text().split('.');
        for (qsizetype k = 0; k < steps.size(); ++k) {
            const QRegularExpressionMatch match = step.match(steps[k]);
            if (!match.hasMatch())
                continue;
            const QString name = QRegularExpression::escape(match.captured(1));
            const bool indexed = !match.captured(2).isEmpty();
            if (k > 0)
                patterns.insert(QStringLiteral("\\.") + name + QStringLiteral("(?![A-Za-z0-9])"));
            if (indexed)
                patterns.insert(QStringLiteral("\\b") + name + QStringLiteral("\\("));
            if (k == 0 && steps.size() > 1)
                patterns.insert(QStringLiteral("\\b") + name + QStringLiteral("\\."));
            if (k == 0 && joinedWords.match(match.captured(1)).hasMatch())
                patterns.insert(QStringLiteral("\\b") + name + QStringLiteral("\\b"));
        }
    });
    std::vector<QRegularExpression> expressions;
    for (const QString& pattern : patterns)
        expressions.emplace_back(pattern);
    return expressions;
}

// A value inside the field's range at one of its ends: a tiny one above 0
// where the range starts at 0 (1E-30) or at its low end where that lies
// above 0, or the greatest the range takes; an open end one step inside.
double EndValue(const ValueField& field, bool low)
{
    const ValueRange& range = field.range;
    if (low) {
        if (range.low > 0)
            return range.lowExcluded ? range.low * (1 + 1e-6) : range.low;
        return 1e-30;
    }
    return range.highExcluded ? range.high * (1 - 1e-6) : range.high;
}

// A value set by the test: where it is, and what it was set to.
struct SetValue {
    const OutOfRangeValue* checked;
    double value;
};

// What a value set held before, to be put back: the number, or the whole
// material whose value it was.
struct Held {
    Single* number = nullptr;
    Single numberWas = 0;
    CMat* material = nullptr;
    CMat materialWas;
};

// Sets the value in the project the check walked (the places point into
// it).
Held Set(const SetValue& set)
{
    Held held;
    if (const MaterialValueField* value = MaterialValueOf(set.checked->description)) {
        held.material = const_cast<CMat*>(static_cast<const CMat*>(set.checked->place));
        held.materialWas = *held.material;
        (held.material->*value->set)(Single(set.value));
    } else {
        held.number = const_cast<Single*>(static_cast<const Single*>(set.checked->place));
        held.numberWas = *held.number;
        *held.number = Single(set.value);
    }
    return held;
}

void PutBack(const Held& held)
{
    if (held.material)
        *held.material = held.materialWas;
    else
        *held.number = held.numberWas;
}

// The value as a message writes it after its name: " = 1E-30 mm".
QString ValueText(const SetValue& set)
{
    const QString unit = QString::fromLatin1(set.checked->description->range.unit);
    return QStringLiteral(" = ") + MessageNumber(double(Single(set.value)))
           + (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
}

class RangeEndRunsTest : public ::testing::TestWithParam<RangeEndProject> {};

}  // namespace

TEST_P(RangeEndRunsTest, NameTheValuesTheUserGaveNeverAFieldOfTheResults)
{
    static const std::vector<QRegularExpression> resultNames = ResultNamePatterns();
    ASSERT_GT(resultNames.size(), 100u);
    const RangeEndProject& project = GetParam();
    ASSERT_FALSE(project.bytes.isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.rud"));
    TY_Rudder opened;
    {
        FakeUi ui;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(project.bytes) == project.bytes.size());
        file.close();
        ASSERT_GT(OpenRudderFile(path, opened), 0.0f);
    }
    // The numbers a run reads, each at its place in `opened`.
    const std::vector<OutOfRangeValue> checked =
        ValuesChecked(opened.ShipData, opened.RudderData, BeamModel::Read);
    std::vector<const OutOfRangeValue*> numbers;
    for (const OutOfRangeValue& value : checked)
        if (value.description->kind != FieldKind::Code)
            numbers.push_back(&value);
    ASSERT_FALSE(numbers.empty());

    std::mt19937 random(project.seed);
    QStringList faults;
    int notFinite = 0;
    for (int run = 0; run < kRunsPerProject; ++run) {
        std::vector<SetValue> set;
        const int count = std::uniform_int_distribution<int>(1, kMostValuesSet)(random);
        for (int k = 0; k < count; ++k) {
            std::uniform_int_distribution<size_t> anyNumber(0, numbers.size() - 1);
            const OutOfRangeValue* value = numbers[anyNumber(random)];
            set.push_back({value, EndValue(*value->description, random() % 2 == 0)});
        }
        std::vector<Held> held;
        for (const SetValue& value : set)
            held.push_back(Set(value));
        const TY_Rudder changed = opened;
        for (size_t k = held.size(); k-- > 0;)
            PutBack(held[k]);
        QString what;
        for (const SetValue& value : set)
            what += QStringLiteral("; ") + FieldName(*value.checked->description) + ValueText(value);

        FakeUi ui;
        QFile file(path);
        const QByteArray bytes = RudderFileContent(project.bytes, changed, rudfile::FileStamp{});
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
        file.close();
        TY_Rudder reopened;
        ASSERT_GT(OpenRudderFile(path, reopened), 0.0f) << qPrintable(what);
        if (codes::IsKnownRuleSet(reopened.ShipData.RuleSet))
            SetRuleFlags(reopened.ShipData.RuleSet);
        TY_ResRudder results;
        ChooseAllAssessments(results);
        RunComputation(reopened, results);

        QStringList told = ui.errorList;
        for (const FakeUi::Box& box : ui.boxes)
            told << box.text;
        for (const QString& message : told) {
            for (const QRegularExpression& name : resultNames)
                if (name.match(message).hasMatch())
                    faults << what + QStringLiteral(": \"") + message + QStringLiteral("\" holds ") + name.pattern();
            if (message.contains(QStringLiteral("Solepiece of the direct calculation has a length"))
                || message.contains(QStringLiteral("Beam 1 (Pintle) of the direct calculation has a length")))
                faults << what + QStringLiteral(": a typed span told as the levels': ") + message;
            if (!message.contains(QStringLiteral("not a finite number")))
                continue;
            ++notFinite;
            const bool named = std::any_of(set.begin(), set.end(), [&](const SetValue& value) {
                return message.contains(ValueText(value) + QLatin1Char(','));
            });
            if (!named)
                faults << what + QStringLiteral(": names no value set: ") + message;
        }
    }
    RecordProperty("notFinite", notFinite);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << qPrintable(project.name) << ":\n"
                                  << qPrintable(faults.mid(0, 20).join('\n'));
}

INSTANTIATE_TEST_SUITE_P(EachProject, RangeEndRunsTest, ::testing::ValuesIn(Projects()),
                         [](const auto& info) { return info.param.name.toStdString(); });
