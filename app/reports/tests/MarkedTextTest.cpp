/*
 * Checks how a label holding the markers ^, _ and ~ is split into pieces, each a run of text with
 * the marker that applies to it, and when a label counts as having a lowered character. The split
 * cases form a table run through one parameterized test; the lowered check runs over literal
 * labels.
 */
#include "reports/MarkedText.h"
#include "PdfText.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* text;
    QList<TextPiece> pieces;
};

std::ostream& operator<<(std::ostream& os, const SplitCase& c)
{
    return os << '"' << c.text << '"';
}

class MarkedTextSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(MarkedTextSplit, GivesThePieces)
{
    const QList<TextPiece> pieces = SplitMarkedText(QString::fromUtf8(GetParam().text));
    // Stops the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(pieces.size(), GetParam().pieces.size()) << GetParam();
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].text, GetParam().pieces[i].text) << GetParam() << " piece " << i;
        EXPECT_EQ(pieces[i].marker, GetParam().pieces[i].marker) << GetParam() << " piece " << i;
    }
}

const QChar kPlain = u'\0';

// A marker covers just the next character, even a different marker: "^_" gives "_" marked with ^.
// A doubled marker stands for itself and joins the plain text around it, so "a^^b" stays one
// piece.
INSTANTIATE_TEST_SUITE_P(
    Labels, MarkedTextSplit,
    ::testing::Values(
        SplitCase{"", {}},
        SplitCase{"Area A (full blade)", {{"Area A (full blade)", kPlain}}},
        SplitCase{"P_R_e_q (Min)", {{"P", kPlain}, {"R", u'_'}, {"e", u'_'}, {"q", u'_'}, {" (Min)", kPlain}}},
        SplitCase{"cm^2", {{"cm", kPlain}, {"2", u'^'}}},
        SplitCase{"~a = 1", {{"a", u'~'}, {" = 1", kPlain}}},
        SplitCase{"a^^b", {{"a^b", kPlain}}},
        SplitCase{"^^", {{"^", kPlain}}},
        SplitCase{"x__y~~", {{"x_y~", kPlain}}},
        SplitCase{"^_", {{"_", u'^'}}},
        SplitCase{"end_", {{"end", kPlain}, {"", u'_'}}},
        SplitCase{"n_R", {{"n", kPlain}, {"R", u'_'}}}));

} // namespace

// Only a character the text lowers counts: not a raised one, not a doubled
// marker, not a marker at the very end that marks nothing.
TEST(MarkedText, HasLoweredCharacter)
{
    EXPECT_TRUE(HasLoweredCharacter(QStringLiteral("P_R_e_q (Min)")));
    for (const char* text : {"", "(MPa)", "cm^2", "^_", "x__y", "end_", "~a"})
        EXPECT_FALSE(HasLoweredCharacter(QString::fromLatin1(text))) << text;
}
