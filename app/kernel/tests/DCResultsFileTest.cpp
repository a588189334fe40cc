// The direct-calculation results file: its header, the eleven lines of each
// span, the number patterns and the failures.
#include "DriverTestSupport.h"

#include "core/tests/FileSizeLimit.h"
#include "kernel/DCResultsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime kStamp(QDate(2024, 3, 5), QTime(14, 7, 9));

// A solved span as the solver leaves it; only the fields the file reads.
BeamSpan Span(Single length, Single qStart, Single qEnd, Single mStart, Single vStart, Single mEnd, Single vEnd)
{
    BeamSpan span;
    span.Length = length;
    span.Load1Start = qStart;
    span.Load1End = qEnd;
    span.MStart = mStart;
    span.VStart = vStart;
    span.MEnd = mEnd;
    span.VEnd = vEnd;
    return span;
}

BeamInput Beam(std::initializer_list<BeamSpan> spans)
{
    BeamInput beam;
    beam.SpanCount = Long(spans.size());
    if (spans.size() == 0)
        return beam;
    beam.Spans.ReDim(1, int(spans.size()));
    int k = 1;
    for (const BeamSpan& span : spans)
        beam.Spans(k++) = span;
    return beam;
}

class DCResultsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        SetText(ship.ShipName, u"  Aurora  ");
        SetText(ship.JobDescription, u" Rudder renewal ");
    }

    // The file's lines without their carriage return and line feed.
    QStringList Write(const BeamInput& beam, Single z0)
    {
        Integer status = -1;
        QString error;
        WriteDCResultsFile(path, ship, beam, z0, status, error, kStamp);
        EXPECT_EQ(status, 0) << error.toStdString();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.endsWith("\r\n"));
        QStringList lines = QString::fromLocal8Bit(content).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    static QStringList Fields(const QString& line)
    {
        EXPECT_TRUE(line.endsWith('\t')) << qPrintable(line);
        QStringList fields = line.split('\t');
        fields.removeLast();
        return fields;
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Aurora_FileDCRes.txt"));
    TY_ShipData ship;
};

TEST_F(DCResultsFile, TwoSpansGiveTheHeaderAndElevenLinesEach)
{
    const BeamInput beam = Beam({Span(2.0f, 1000, 1000, 0, 0, -2000, -2000),
                                 Span(1.5f, 0, 0, -2000, 8000, 0, 8000)});
    const QStringList lines = Write(beam, -0.5f);
    ASSERT_EQ(lines.size(), 11 + 22);

    EXPECT_TRUE(lines[0].startsWith("Date :")) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[0].contains("\tTime :")) << qPrintable(lines[0]);
    const QStringList header = {"", "ZODOZE", "Aurora", "Rudder renewal", "",
                                "------------------------------------", " DirectCalculation Results ",
                                "------------------------------------", "z(m)\tMb(N.m)\tShear(N)\tpLoad(N/m)", ""};
    EXPECT_EQ(lines.mid(1, 10), header);

    EXPECT_EQ(Fields(lines[11]), QStringList({"-0.500", "0.000", "0.000", "1 000.000"}));
    // Half-way along the first span: V = -q h, M = -q h² / 2.
    EXPECT_EQ(Fields(lines[16]), QStringList({"0.500", "-500.000", "-1 000.000", "1 000.000"}));
    // The span end takes the solver's values; the next span starts there.
    EXPECT_EQ(Fields(lines[21]), QStringList({"1.500", "-2 000.000", "-2 000.000", "1 000.000"}));
    EXPECT_EQ(Fields(lines[22]), QStringList({"1.500", "-2 000.000", "8 000.000", "0.000"}));
    EXPECT_EQ(Fields(lines[32]), QStringList({"3.000", "0.000", "8 000.000", "0.000"}));
    for (int i = 11; i < 22; ++i)
        EXPECT_EQ(Fields(lines[i]).at(3), "1 000.000") << i;
}

// A trapezoidal span (the spade rudders): the start ordinate on the first ten
// lines, the end ordinate on the last, and the shear and moment of the linear
// load in between.
TEST_F(DCResultsFile, TrapezoidalSpanShowsItsStartLoadUntilItsEnd)
{
    const BeamInput beam = Beam({Span(1.0f, 300, 900, 0, 0, -250, -600)});
    const QStringList lines = Write(beam, 0);
    ASSERT_EQ(lines.size(), 11 + 11);
    for (int i = 11; i < 21; ++i)
        EXPECT_EQ(Fields(lines[i]).at(3), "300.000") << i;
    EXPECT_EQ(Fields(lines[21]).at(3), "900.000");
    // h = 0.5: V = -300 h - 600 h² / 2, M = -300 h² / 2 - 600 h³ / 6.
    EXPECT_EQ(Fields(lines[16]), QStringList({"0.500", "-50.000", "-225.000", "300.000"}));
}

TEST_F(DCResultsFile, ModelWithoutSpansGivesTheHeaderOnly)
{
    EXPECT_EQ(Write(BeamInput{}, 0).size(), 11);
}

TEST_F(DCResultsFile, ExistingFileIsReplaced)
{
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();
    EXPECT_EQ(Write(BeamInput{}, 0).size(), 11);
}

// A file that cannot be written whole gives a status and the system's
// reason, and an existing file keeps its content.
TEST_F(DCResultsFile, FileThatCannotBeWrittenGivesAStatusAndTheReason)
{
    Integer status = 0;
    QString error;
    WriteDCResultsFile(folder.filePath(QStringLiteral("missing/Aurora_FileDCRes.txt")), ship, BeamInput{}, 0,
                       status, error, kStamp);
    EXPECT_NE(status, 0);
    EXPECT_EQ(error, QStringLiteral("No such file or directory"));

    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old results");
    old.close();
    status = 0;
    {
        const FileSizeLimit full(200);  // less than the header lines
        WriteDCResultsFile(path, ship, BeamInput{}, 0, status, error, kStamp);
    }
    EXPECT_NE(status, 0);
    EXPECT_EQ(error, QStringLiteral("File too large"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old results"));
}

TEST(DCResultsFileNumbers, Patterns)
{
    struct Case {
        Single value;
        const char* level;
        const char* value3;
    };
    const Case cases[] = {
        {0.0f, "0.000", "0.000"},
        {-0.0001f, "0.000", "0.000"},
        {12.3456f, "12.346", "12.346"},
        {-0.45f, "-0.450", "-0.450"},
        {999.9996f, "1000.000", "1 000.000"},
        {1234.5f, "1234.500", "1 234.500"},
        {-1234.5f, "-1234.500", "-1 234.500"},
        {17349244.0f, "17349244.000", "17349 244.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDCLevel(c.value), c.level) << c.value;
        EXPECT_EQ(FormatDCValue(c.value), c.value3) << c.value;
    }
}

TEST(DCResultsFileName, WorkFolderAndProjectName)
{
    EXPECT_EQ(DCResultsFilePath(QStringLiteral("/work/rudders"), QStringLiteral("/data/MV Aurora.rud")),
              QStringLiteral("/work/rudders/MV Aurora_FileDCRes.txt"));
    EXPECT_EQ(DCResultsFilePath(QStringLiteral("/work/rudders/"), QStringLiteral("aurora.v2.rud")),
              QStringLiteral("/work/rudders/aurora.v2_FileDCRes.txt"));
}

} // namespace
