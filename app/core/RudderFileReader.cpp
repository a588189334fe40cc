/*
 * Parses the lines of a rudder data file into the ship and rudder records. The constructor cuts
 * the bytes into lines, and a cursor shared by the reading methods then moves forward over them,
 * so ReadDataVersion, ReadShipData and ReadRudderSections must be called in that order. The
 * version found first decides which fields are expected and how old codes are converted. A
 * ValueLine carries the fields of one line into the record and notes the line for those taken with
 * Read. Input that stops the read is thrown as a RudderFileError, while repeated or absent
 * sections and cut links only add warnings.
 */
#include "RudderFileReader.h"

#include "CodeTables.h"
#include "RudderFileFormat.h"
#include "ValueBounds.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <set>

using namespace rudfile;

namespace {

// Counts of nodes, webs, sections and the like: they index arrays whose
// current-row fields are 16-bit.
constexpr int kMaxCount = int(bounds::kListCount.high);
// Bounds the count in ReadPintles, which takes rudder.Pintle(i) for each i up to that count.
constexpr int kMaxPintles = int(bounds::kPintles.high);

// The version that gave the inland range its code and X, and the cone and
// the pintles their lc. It is the present data version too, but stays 0.2
// when that moves on: files written before it are still read as they meant.
constexpr Single kInlandRangeAndLcVersion = 0.2f;

QString Quoted(std::string_view text)
{
    return QStringLiteral("\"") + TextFromAnsi(text) + QStringLiteral("\"");
}

QString HeaderName(long id)
{
    return QStringLiteral("\"") + FileText(id) + QStringLiteral("\"");
}

// Only blanks are removed; a TAB stays, so a header line with a TAB behind it does not match in
// StartsWithZodozeHeader.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Old reinforcement codes (files before 0.0102) and their present meaning.
Long ConvertedReinforcement(Long type)
{
    // Must run only once on a value: 4 becomes 2, and a second pass would turn that 2 into 0.
    switch (type) {
    case 2:
    case 3:
        return 0;
    case 4:
        return 2;
    case 5:
        return 4;
    default:
        return type;
    }
}

}  // namespace

// The numbers of one value line, taken field by field into the record,
// each remembering its line.
class RudderFileReader::ValueLine {
public:
    // The fields are views into the line, so a ValueLine can be used only as long as the bytes
    // given to the reader exist.
    ValueLine(RudderFileReader& reader, std::string_view line, int number, QString what)
        : reader_(reader), tokens_(SplitValues(line)), number_(number), what_(std::move(what))
    {
    }

    size_t Size() const { return tokens_.size(); }

    // Field k (from 1); a field missing from the line reads as 0.
    double Number(size_t k) const
    {
        // Lets the shorter lines of older files be read by the same code. For the present version
        // ExpectValues or its caller has already refused a line with fewer fields than its
        // minimum.
        if (k > tokens_.size())
            return 0;
        const Token& token = tokens_[k - 1];
        if (!token.isNumber)
            Fail(QStringLiteral("value %1 of %2 is not a number: %3").arg(k).arg(what_, Quoted(token.text)));
        return token.value;
    }

    Single Real(size_t k) const
    {
        const double value = Number(k);
        // Tested before the cast, because converting a double beyond the range of a float is
        // undefined: 3e38 passes, 1e39 fails.
        if (std::fabs(value) > double(FLT_MAX))
            Fail(QStringLiteral("value %1 of %2 is too large").arg(k).arg(what_));
        return Single(value);
    }

    // A code, count or index: the value rounded to the nearest whole number
    // (halves to even).
    Long Code(size_t k) const
    {
        // 2.5 becomes 2 and 3.5 becomes 4. The range is tested on the rounded double, before the
        // cast could overflow.
        const double value = std::nearbyint(Number(k));
        if (value < double(INT32_MIN) || value > double(INT32_MAX))
            Fail(QStringLiteral("value %1 of %2 is too large").arg(k).arg(what_));
        return Long(value);
    }

    // Field k into a value of the record, remembering the line it came from
    // (LineOf). The value is taken whatever its range: the kernel names the
    // ones outside the ranges of the forms.
    void Read(size_t k, Single& field) const
    {
        field = Real(k);
        // The note is tied to the field's address, so the field must already be at its final
        // place. That is why arrays are sized before their elements are read.
        reader_.NoteLine(field, number_);
    }
    void Read(size_t k, Long& field) const
    {
        field = Code(k);
        reader_.NoteLine(field, number_);
    }

    // Any number other than 0 is true, so 1 and -1 mean the same; a missing field is false.
    Boolean Flag(size_t k) const { return ToBoolean(Number(k) != 0); }

    int Count(size_t k, int maximum) const
    {
        // Checked before an array is sized by it, so a damaged count ends in a message and not in
        // a huge array.
        const Long count = Code(k);
        if (count < 0 || count > maximum)
            Fail(QStringLiteral("%1 is %2, outside 0 to %3").arg(what_).arg(count).arg(maximum));
        return count;
    }

    // A material index or a section number: 0 for none, never negative.
    Long Index(size_t k) const
    {
        // Only the sign is tested here. Whether the number names something that exists is a later
        // question, which CutDanglingLinks answers for the beam links.
        const Long index = Code(k);
        if (index < 0)
            Fail(QStringLiteral("value %1 of %2 is a negative index").arg(k).arg(what_));
        return index;
    }

    // The line's first two fields into a point of the record.
    void Read(TY_PointUV& point) const
    {
        point = {Real(1), Real(2)};
        // Noted as one place, so LineOf finds the same line from u and from v.
        reader_.NoteLine(point, number_);
    }

    int LineNumber() const { return number_; }

    [[noreturn]] void Fail(const QString& reason) const { reader_.Fail(number_, reason); }

private:
    RudderFileReader& reader_;
    std::vector<Token> tokens_;
    int number_;
    QString what_;
};

// The lines are views into the buffer of bytes, which must stay alive and unchanged while the
// reader is in use. Empty lines and comments are kept in the list, so that index plus one is the
// line number in the file.
RudderFileReader::RudderFileReader(const QByteArray& bytes)
{
    const std::string_view all(bytes.constData(), size_t(bytes.size()));
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(start, end - start);
        // Files with "\r\n" and with "\n" endings give the same lines. This matters because
        // section headers are compared exactly.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.push_back(line);
        // A file that ends in "\n" gets no extra empty line: start then equals the size and the
        // loop ends.
        start = end + 1;
    }
    // Keeps the order of kRudderSections, since RudderSectionOf uses an index into one list to
    // pick from the other.
    for (long id : kRudderSections)
        headers_.push_back(AnsiFromText(FileText(id)));
}

bool RudderFileReader::StartsWithZodozeHeader() const
{
    // Compared without regard to case or outer blanks, unlike the headers SeekSection looks for.
    const QByteArray header = AnsiFromText(FileText(kHeaderZodoze)).toUpper();
    for (std::string_view line : lines_) {
        if (IsCommentLine(line))
            continue;
        const std::string_view trimmed = Trimmed(line);
        // The first line that is not a comment decides, even an empty one. The cursor is not
        // touched, so this test can be made before or after any reading.
        return QByteArray(trimmed.data(), qsizetype(trimmed.size())).toUpper() == header;
    }
    return false;
}

// The throw leaves what was read so far in the record, half filled, so a caller that catches it
// must drop the record.
void RudderFileReader::Fail(int line, const QString& reason) const
{
    throw RudderFileError{line, reason};
}

// next_ is the index of the line to read next and, once incremented, also the number from 1 of the
// line just returned. Comment lines are dropped here, so they may stand anywhere, even between a
// count and its rows.
bool RudderFileReader::ReadDataLine(std::string_view& line)
{
    while (next_ < lines_.size()) {
        line = lines_[next_++];
        lineNumber_ = int(next_);
        if (!IsCommentLine(line))
            return true;
    }
    // One past the last line, so that a message about a file cut short points at its end: a file
    // of 40 lines gives 41.
    lineNumber_ = int(lines_.size()) + 1;
    return false;
}

// Searches forward only and leaves the cursor on the line behind the header. The header must match
// in full, with its case and blanks. When it is not found the cursor is at the end and nothing
// more can be read, so the callers fail.
bool RudderFileReader::SeekSection(long id)
{
    const QByteArray header = AnsiFromText(FileText(id));
    std::string_view line;
    while (ReadDataLine(line))
        if (line == std::string_view(header.constData(), size_t(header.size())))
            return true;
    return false;
}

std::string_view RudderFileReader::ExpectLine(const QString& what)
{
    std::string_view line;
    if (!ReadDataLine(line))
        Fail(lineNumber_, QStringLiteral("the file ends where %1 is expected").arg(what));
    // Without this a section that is too short would take the next header for data, and that next
    // section would be lost as well. Text lines pass through here too, which is why TextLineOf
    // puts a blank before a text beginning with "------".
    if (IsSectionHeader(line))
        Fail(lineNumber_, QStringLiteral("a section header stands where %1 is expected").arg(what));
    return line;
}

QString RudderFileReader::ExpectText(const QString& what)
{
    return TextOfLine(ExpectLine(what));
}

RudderFileReader::ValueLine RudderFileReader::ExpectValues(const QString& what, size_t minimum)
{
    const std::string_view line = ExpectLine(what);
    // Relies on lineNumber_ as ExpectLine left it, so no other line may be read between the two.
    ValueLine values(*this, line, lineNumber_, what);
    // Files of the present version hold every field; older ones may lack
    // the fields added since, which then read as 0.
    if (version_ >= kDataVersion && values.Size() < minimum)
        values.Fail(QStringLiteral("%1 has %2 values instead of %3").arg(what).arg(values.Size()).arg(minimum));
    return values;
}

// Takes one row of a list that has no count in the file. False means either a section header or
// the end of the file; ExpectListEnd tells the two apart.
bool RudderFileReader::NextOpenLine(std::string_view& line)
{
    if (!ReadDataLine(line))
        return false;
    if (IsSectionHeader(line)) {
        next_ = size_t(lineNumber_ - 1);  // the header is read again by the caller
        return false;
    }
    return true;
}

void RudderFileReader::ExpectListEnd(long id)
{
    // Only the next section's header ends such a list: a file that ends
    // instead was cut short.
    if (next_ >= lines_.size())
        Fail(lineNumber_, QStringLiteral("the file ends inside the section %1").arg(HeaderName(id)));
}

// The rows are collected before any is parsed, because their number is needed to size the array
// that receives them. An empty line is neither a comment nor a header, so it counts as a row.
std::vector<RudderFileReader::ListLine> RudderFileReader::ReadOpenList(long id, const QString& tooMany)
{
    std::vector<ListLine> rows;
    std::string_view line;
    while (NextOpenLine(line)) {
        // Exactly kMaxCount rows are accepted; the next one fails.
        if (rows.size() >= size_t(kMaxCount))
            Fail(lineNumber_, tooMany.arg(kMaxCount));
        rows.push_back({line, lineNumber_});
    }
    ExpectListEnd(id);
    return rows;
}

// Maps the first byte of a place to its end and its line, and keeps the noted places free of
// overlaps, which LineOf depends on. The keys are addresses, so a note holds only while the record
// stays where it was read.
void RudderFileReader::NoteLine(const char* begin, size_t size, int line)
{
    const char* end = begin + size;
    // The notes the new one overlaps are dropped: a place read again (a
    // section given twice) takes its new line.
    auto first = valueLines_.lower_bound(begin);
    // lower_bound finds the notes that start at begin or later, but the one before may still reach
    // past begin. With a note on bytes 0 to 8 and a new place from byte 4, the end 8 is greater
    // than 4 and the old note goes too.
    if (first != valueLines_.begin() && std::prev(first)->second.first > begin)
        --first;
    // Notes starting at end or later do not touch the new place and stay.
    valueLines_.erase(first, valueLines_.lower_bound(end));
    valueLines_[begin] = {end, line};
}

int RudderFileReader::LineOf(const void* place) const
{
    const char* byte = static_cast<const char*>(place);
    // This is the first note that starts after the byte, so the one before it is the only one that
    // can hold the byte. The end is exclusive: a place of four bytes from 0 answers for bytes 0 to
    // 3, and byte 4 gives 0, for no known line.
    auto after = valueLines_.upper_bound(byte);
    if (after == valueLines_.begin())
        return 0;
    const auto& [end, line] = std::prev(after)->second;
    return byte < end ? line : 0;
}

Single RudderFileReader::ReadDataVersion()
{
    if (!SeekSection(kHeaderVersion))
        Fail(lineNumber_, QStringLiteral("the file has no %1 section").arg(HeaderName(kHeaderVersion)));
    // An empty line has no field 1, which reads as 0, so it does not get past the test for a
    // positive version.
    const ValueLine values = ExpectValues(QStringLiteral("the data version"), 1);
    const Single version = values.Real(1);
    // Held and compared as a Single: " .2 " is exactly the present version.
    if (!(version > 0))
        values.Fail(QStringLiteral("the data version is not a positive number"));
    // Set before any further line is read, since ExpectValues and the section readers choose their
    // layout by it.
    version_ = version;
    return version;
}

void RudderFileReader::ReadShipData(TY_ShipData& ship, Single version)
{
    // Replaces the version the reader holds, so that ExpectValues and the tests below go by the
    // same one.
    version_ = version;
    if (!SeekSection(kHeaderShipData))
        Fail(lineNumber_, QStringLiteral("the file has no %1 section").arg(HeaderName(kHeaderShipData)));

    // The three texts are told apart only by their order, so an empty one must still have its line
    // in the file.
    SetText(ship.ShipName, ExpectText(QStringLiteral("the ship name")).toStdU16String());
    SetText(ship.Builder, ExpectText(QStringLiteral("the builder")).toStdU16String());
    SetText(ship.JobDescription, ExpectText(QStringLiteral("the job description")).toStdU16String());

    const ValueLine rules = ExpectValues(QStringLiteral("the rule set line"), 2);
    ship.IsRudderData = rules.Flag(1);
    ship.RuleSet = rules.Code(2);

    const ValueLine dimensions = ExpectValues(QStringLiteral("the main dimensions"), 4);
    dimensions.Read(1, ship.Length);
    dimensions.Read(2, ship.Draught);
    dimensions.Read(3, ship.AhSpeed);
    dimensions.Read(4, ship.AsSpeed);

    const ValueLine notations = ExpectValues(QStringLiteral("the service notations"), 8);
    ship.ServiceNotation = notations.Code(1);
    ship.Navigation = notations.Code(2);
    ship.IceClass = notations.Code(3);
    ship.ServiceNotationSaved = notations.Code(4);
    ship.IceClassSaved = notations.Code(5);
    if (version >= kInlandRangeAndLcVersion) {
        ship.INRange = notations.Code(6);
        notations.Read(7, ship.INXRange);
    } else {
        // Before 0.2 the inland range was a code of its own and a value.
        const Long oldRange = notations.Code(6);
        // Codes 0 and 1 both become range 0 with X fixed at 0.3; code 2 becomes range 1 and takes
        // X from field 7. Any other code leaves both fields as the record had them.
        if (oldRange == 0 || oldRange == 1) {
            ship.INRange = 0;
            ship.INXRange = 0.3f;
        } else if (oldRange == 2) {
            ship.INRange = 1;
            notations.Read(7, ship.INXRange);
        }
    }
    ship.MoreThan36Pax = version >= 0.19f ? notations.Flag(8) : kFalse;
    // What the ship keeps across rule sets beyond the eight values follows
    // them only while it keeps any (RudderFileWriter); a value missing
    // from the end keeps nothing.
    ship.NavigationSaved = notations.Code(9);
    ship.ProfileTypeSaved = notations.Code(10);
    ship.InlandIceClassSaved = notations.Code(11);
    ship.YachtsKeepIceClass = notations.Flag(12);
    // Up to 0.0099 the ice class IA was stored as 5.
    if (version <= 0.0099f && ship.IceClass == 5)
        ship.IceClass = 4;

    const int materials = ExpectValues(QStringLiteral("the number of materials"), 1).Count(1, kMaxCount);
    for (int k = 1; k <= materials; ++k) {
        const ValueLine line = ExpectValues(QStringLiteral("material %1").arg(k), 5);
        CMat* material = ship.Materials->Add(line.Code(1));
        // Kept as the file holds them: a value of 0 or below is named with
        // the values outside their ranges rather than replaced unseen.
        material->SetStoredValues(line.Real(2), line.Real(3), line.Real(4), line.Real(5));
        // SetStoredValues takes plain numbers and notes no line, so the material is noted here as
        // a whole.
        NoteLine(*material, line.LineNumber());
    }

    const ValueLine extent = ExpectValues(QStringLiteral("the graphical bounds"), 2);
    extent.Read(1, ship.GrHeight);
    extent.Read(2, ship.GrBreadth);
}

// The line must equal the header exactly. 0 is free to mean none, because the section ids begin at
// 300.
long RudderFileReader::RudderSectionOf(std::string_view line) const
{
    for (size_t k = 0; k < headers_.size(); ++k)
        if (line == std::string_view(headers_[k].constData(), size_t(headers_[k].size())))
            return kRudderSections[k];
    return 0;
}

// Walks to the end of the file and takes the sections in the order they stand there, not in that
// of kRudderSections. Lines a section reader left unread are passed over like any other unknown
// line. The order is not quite free: ReadCoupling chooses its layout by the coupling type that
// ReadMain stores, so the main section must come before the coupling section.
void RudderFileReader::ReadRudderSections(TY_RudderData& rudder, Single version, Long ruleSet)
{
    version_ = version;
    std::set<long> seen;
    std::string_view line;
    // Lines outside the known sections are passed over.
    while (ReadDataLine(line)) {
        const long id = RudderSectionOf(line);
        if (id == 0)
            continue;
        // A section given again is read again, over what the first gave.
        if (!seen.insert(id).second)
            warnings_ << QStringLiteral("line %1: the section %2 appears again and is read again over the first.")
                             .arg(lineNumber_)
                             .arg(HeaderName(id));
        ReadSection(id, rudder, ruleSet);
    }
    // A section the file lacks keeps the values of a new project.
    for (long id : kRudderSections)
        if (seen.count(id) == 0)
            warnings_ << QStringLiteral("the section %1 is missing; its data are those of a new project.")
                             .arg(HeaderName(id));
    // Waits for the last section, because the beams may stand in the file before the sections they
    // name, and only now are the numbers of sections final.
    CutDanglingLinks(rudder);
}

void RudderFileReader::ReadSection(long id, TY_RudderData& rudder, Long ruleSet)
{
    switch (id) {
    case kHeaderMain:
        ReadMain(rudder);
        break;
    case kHeaderBladeGeometry:
        ReadBladeGeometry(rudder.Blade.Contour);
        break;
    case kHeaderStiffening:
        ReadStiffening(rudder.Blade);
        break;
    case kHeaderReinforcement:
        ReadReinforcement();
        break;
    case kHeaderBladeSections:
        ReadBladeSections(rudder.Blade);
        break;
    case kHeaderStock:
        ReadStock(rudder);
        break;
    case kHeaderHornSections:
        ReadHornSections(rudder.Horn);
        break;
    case kHeaderDirectCalculation:
        ReadDirectCalculation(rudder.DC);
        break;
    case kHeaderCoupling:
        ReadCoupling(rudder, ruleSet);
        break;
    case kHeaderPintles:
        ReadPintles(rudder);
        break;
    default:
        break;
    }
}

void RudderFileReader::ReadMain(TY_RudderData& rudder)
{
    const ValueLine types = ExpectValues(QStringLiteral("the rudder type line"), 4);
    rudder.eRudderType = types.Code(1);
    // Before 0.1 the rudder type 7 was stored as 8.
    if (version_ < 0.1f && rudder.eRudderType == codes::kRudderType8)
        rudder.eRudderType = codes::kRudderType7;
    rudder.eCouplingType = types.Code(2);
    rudder.eBladType = types.Code(3);
    rudder.eProfilType = types.Code(4);

    const ValueLine propeller = ExpectValues(QStringLiteral("the propeller line"), 4);
    propeller.Read(1, rudder.R2Ahead);
    propeller.Read(2, rudder.R2Astern);
    rudder.Propeller = propeller.Code(3);
    propeller.Read(4, rudder.AreaHP);
}

void RudderFileReader::ReadBladeGeometry(TY_BladeContour& contour)
{
    const ValueLine first = ExpectValues(QStringLiteral("the blade material line"), 3);
    ReadMaterial(first, 1, contour.iMat);
    first.Read(2, contour.ZCutLow);
    first.Read(3, contour.ZCutUp);

    // The file gives no node count here, so the rows run to the next header and row k becomes node
    // k.
    const std::vector<ListLine> rows =
        ReadOpenList(kHeaderBladeGeometry, QStringLiteral("the blade contour has more than %1 nodes"));
    if (!rows.empty())
        contour.Nodes.ReDim(1, int(rows.size()));
    for (size_t k = 1; k <= rows.size(); ++k) {
        const ValueLine node(*this, rows[k - 1].text, rows[k - 1].number, QStringLiteral("contour node %1").arg(k));
        // These rows did not come through ExpectValues, so its rule is applied here: the present
        // version must have every field, an older one may lack some.
        if (version_ >= kDataVersion && node.Size() < 2)
            node.Fail(QStringLiteral("contour node %1 has fewer than 2 values").arg(k));
        node.Read(contour.Nodes(int(k)));
    }
}

void RudderFileReader::ReadStiffening(TY_Blade& blade)
{
    const std::vector<ListLine> rows =
        ReadOpenList(kHeaderStiffening, QStringLiteral("the blade has more than %1 stiffeners"));
    if (!rows.empty())
        blade.Stiffeners.ReDim(1, int(rows.size()));
    for (size_t k = 1; k <= rows.size(); ++k) {
        const QString what = QStringLiteral("stiffener %1").arg(k);
        // The row's own number is passed, since lineNumber_ already stands at the header that
        // ended the list.
        const ValueLine values(*this, rows[k - 1].text, rows[k - 1].number, what);
        if (version_ >= kDataVersion && values.Size() < 3)
            values.Fail(what + QStringLiteral(" has fewer than 3 values"));
        TY_Stiffener& stiffener = blade.Stiffeners(int(k));
        values.Read(1, stiffener.Orientation);
        values.Read(2, stiffener.Position);
        values.Read(3, stiffener.Angle);
    }
}

void RudderFileReader::ReadReinforcement()
{
    const std::vector<ListLine> rows =
        ReadOpenList(kHeaderReinforcement, QStringLiteral("the blade has more than %1 plating zones"));
    // The plates go into the reader's own list and not into the blade. It is emptied first, so a
    // section given twice leaves only the rows of the later one.
    storedPlates_.Erase();
    if (!rows.empty())
        storedPlates_.ReDim(1, int(rows.size()));
    for (size_t k = 1; k <= rows.size(); ++k) {
        const QString what = QStringLiteral("plating zone %1").arg(k);
        const ValueLine values(*this, rows[k - 1].text, rows[k - 1].number, what);
        if (version_ >= kDataVersion && values.Size() < 6)
            values.Fail(what + QStringLiteral(" has fewer than 6 values"));
        TY_Plate& plate = storedPlates_(int(k));
        // Takes fields 1 and 2 as the centroid, so the remaining fields start at 3.
        values.Read(plate.CG);
        values.Read(3, plate.ReinfType1);
        values.Read(4, plate.Thick1);
        values.Read(5, plate.ReinfType2);
        values.Read(6, plate.Thick2);
        // Later files already hold the present codes, and converting those would change their
        // meaning, for instance 4 into 2.
        if (version_ < 0.0102f) {
            plate.ReinfType1 = ConvertedReinforcement(plate.ReinfType1);
            plate.ReinfType2 = ConvertedReinforcement(plate.ReinfType2);
        }
    }
}

void RudderFileReader::ReadPoints(ZArray<TY_PointUV>& points, const QString& what)
{
    // The name serves both messages: "blade section 1 node" gives "the number of blade section 1
    // nodes" here and "blade section 1 node 3" in the loop.
    const int count = ExpectValues(QStringLiteral("the number of %1s").arg(what), 1).Count(1, kMaxCount);
    // Emptied first, so that a count of 0 leaves no points of an earlier read.
    points.Erase();
    if (count > 0)
        points.ReDim(1, count);
    for (int k = 1; k <= count; ++k)
        ExpectValues(QStringLiteral("%1 %2").arg(what).arg(k), 2).Read(points(k));
}

// The lines of a section are known only by their order: name, location, node count, nodes,
// segments, web count, webs. A line added or left out shifts all that follow, so the writing side
// must change together with this method.
void RudderFileReader::ReadBladeSections(TY_Blade& blade)
{
    const int count = ExpectValues(QStringLiteral("the number of blade sections"), 1).Count(1, kMaxCount);
    if (count > 0)
        blade.Sections.ReDim(1, count);
    for (int s = 1; s <= count; ++s) {
        TY_BladeSection& section = blade.Sections(s);
        const QString name = QStringLiteral("blade section %1").arg(s);
        SetText(section.Name, ExpectText(name + QStringLiteral(": its name")).toStdU16String());
        const ValueLine level = ExpectValues(name + QStringLiteral(": its location"), 2);
        level.Read(1, section.Loc);
        level.Read(2, section.z);

        ReadPoints(section.Nodes, name + QStringLiteral(" node"));
        // There is one segment fewer than there are nodes: 5 nodes are followed by 4 segment
        // lines, and 0 or 1 node by none.
        const int nodes = section.Nodes.UBound();
        if (nodes > 1) {
            section.Thick.ReDim(1, nodes - 1);
            section.Sym.ReDim(1, nodes - 1);
        }
        for (int k = 1; k < nodes; ++k) {
            const ValueLine segment = ExpectValues(name + QStringLiteral(" segment %1").arg(k), 2);
            segment.Read(1, section.Thick(k));
            section.Sym(k) = segment.Flag(2);
        }

        const int webs = ExpectValues(name + QStringLiteral(": the number of webs"), 1).Count(1, kMaxCount);
        // The three arrays run side by side; element k of each belongs to web k.
        if (webs > 0) {
            section.WebPos.ReDim(1, webs);
            section.WebThick.ReDim(1, webs);
            section.WebHole.ReDim(1, webs);
        }
        for (int k = 1; k <= webs; ++k) {
            const ValueLine web = ExpectValues(name + QStringLiteral(" web %1").arg(k), 3);
            web.Read(1, section.WebPos(k));
            web.Read(2, section.WebThick(k));
            web.Read(3, section.WebHole(k));
        }
    }
}

void RudderFileReader::ReadStock(TY_RudderData& rudder)
{
    // In a file before 0.16 the cone level is not set to 0 but left as the record had it, because
    // field 7 is not taken at all.
    const ValueLine stock = ExpectValues(QStringLiteral("the stock line"), 7);
    stock.Read(1, rudder.X);
    ReadMaterial(stock, 2, rudder.iMat);
    stock.Read(3, rudder.DSto(1));
    stock.Read(4, rudder.DSto(2));
    stock.Read(5, rudder.ZMid(1));
    stock.Read(6, rudder.ZMid(2));
    // The cone coupling level came with 0.16.
    if (version_ >= 0.16f)
        stock.Read(7, rudder.ZCCMid);

    const ValueLine bearings = ExpectValues(QStringLiteral("the stock bearing line"), 5);
    bearings.Read(1, rudder.HBear(1));
    bearings.Read(2, rudder.HBear(2));
    bearings.Read(3, rudder.DiBear(1));
    bearings.Read(4, rudder.DiBear(2));
    bearings.Read(5, rudder.BearMat);

    // The shaft line ends the section; older files may stop before it.
    if (version_ < kDataVersion) {
        std::string_view line;
        // Looks one line ahead. When a header follows, NextOpenLine has already put it back, and
        // the shaft keeps the record's values.
        if (!NextOpenLine(line))
            return;
        // The look ahead used up the shaft line, so the cursor goes back by one for ExpectValues.
        next_ = size_t(lineNumber_ - 1);  // read again below
    }
    const ValueLine shaft = ExpectValues(QStringLiteral("the shaft line"), 4);
    shaft.Read(1, rudder.Shaft.d);
    shaft.Read(2, rudder.Shaft.a);
    shaft.Read(3, rudder.Shaft.b);
    shaft.Read(4, rudder.Shaft.l);
}

void RudderFileReader::ReadHornSections(TY_HornData& horn)
{
    const ValueLine first = ExpectValues(QStringLiteral("the horn line"), 4);
    first.Read(1, horn.ZMidHornLow);
    // Up to 0.0103 the line had no upper horn level.
    const size_t shift = version_ <= 0.0103f ? 0 : 1;
    if (shift == 1)
        first.Read(2, horn.ZMidHornUp);
    // With shift 0, d and e are fields 2 and 3; with shift 1 they are fields 3 and 4.
    first.Read(2 + shift, horn.d);
    first.Read(3 + shift, horn.e);

    const int horizontal = ExpectValues(QStringLiteral("the number of horizontal horn sections"), 1)
                               .Count(1, kMaxCount);
    if (horizontal > 0)
        horn.HornSectH.ReDim(1, horizontal);
    for (int s = 1; s <= horizontal; ++s) {
        TY_HornSectionH& section = horn.HornSectH(s);
        const QString name = QStringLiteral("horizontal horn section %1").arg(s);
        SetText(section.Name, ExpectText(name + QStringLiteral(": its name")).toStdU16String());
        const ValueLine values = ExpectValues(name + QStringLiteral(": its location"), 4);
        ReadMaterial(values, 1, section.iMat);
        values.Read(2, section.ZLoc);
        values.Read(3, section.HornSecValue3);
        values.Read(4, section.XOrigin);

        ReadPoints(section.Nodes, name + QStringLiteral(" node"));
        // As for the blade, n nodes have n - 1 segment lines, but these carry a thickness and no
        // symmetry flag.
        const int nodes = section.Nodes.UBound();
        if (nodes > 1)
            section.Thick.ReDim(1, nodes - 1);
        for (int k = 1; k < nodes; ++k)
            ExpectValues(name + QStringLiteral(" segment %1").arg(k), 1).Read(1, section.Thick(k));

        const int webs = ExpectValues(name + QStringLiteral(": the number of webs"), 1).Count(1, kMaxCount);
        if (webs > 0) {
            section.WebPos.ReDim(1, webs);
            section.WebThick.ReDim(1, webs);
        }
        for (int k = 1; k <= webs; ++k) {
            const ValueLine web = ExpectValues(name + QStringLiteral(" web %1").arg(k), 2);
            web.Read(1, section.WebPos(k));
            web.Read(2, section.WebThick(k));
        }
    }

    const int vertical = ExpectValues(QStringLiteral("the number of vertical horn sections"), 1)
                             .Count(1, kMaxCount);
    if (vertical > 0)
        horn.HornSectV.ReDim(1, vertical);
    for (int s = 1; s <= vertical; ++s) {
        TY_HornSectionV& section = horn.HornSectV(s);
        const QString name = QStringLiteral("vertical horn section %1").arg(s);
        SetText(section.Name, ExpectText(name + QStringLiteral(": its name")).toStdU16String());
        const ValueLine values = ExpectValues(name + QStringLiteral(": its location"), 2);
        ReadMaterial(values, 1, section.iMat);
        values.Read(2, section.ZLoc);
        // Here the webs are points with a count of their own and stand before the nodes; in a
        // horizontal section they follow the segments.
        ReadPoints(section.Webs, name + QStringLiteral(" web"));
        ReadPoints(section.Nodes, name + QStringLiteral(" node"));
    }
    // Needs both arrays at their final size, since the index is checked against them.
    ReadHornIndex(horn);
}

// The index line holds pairs: a section number and a flag that is not 0 for a horizontal section.
// With 2 horizontal and 1 vertical section, "1 1 1 0 2 1" names horizontal 1, vertical 1 and
// horizontal 2, in that order.
void RudderFileReader::ReadHornIndex(TY_HornData& horn)
{
    const int horizontal = horn.HornSectH.UBound();
    const int vertical = horn.HornSectV.UBound();
    const int total = horizontal + vertical;
    if (total == 0) {
        // The (empty) index line of a horn without sections.
        std::string_view line;
        // One line is used up if there is one. A header in its place is accepted as well; only the
        // end of the file fails.
        if (!NextOpenLine(line))
            ExpectListEnd(kHeaderHornSections);
        return;
    }
    const QString what = QStringLiteral("the horn section index");
    // No minimum is given because the test that follows is stricter and holds for older files too:
    // a missing pair would otherwise read as section 0.
    const ValueLine values = ExpectValues(what, 0);
    if (values.Size() < size_t(2 * total))
        values.Fail(QStringLiteral("%1 has %2 values instead of %3").arg(what).arg(values.Size()).arg(2 * total));
    horn.SectionIndex.ReDim(1, total);
    std::set<std::pair<bool, Long>> named;
    for (int k = 1; k <= total; ++k) {
        TY_HornSectionRef& entry = horn.SectionIndex(k);
        // Entry k takes fields 2k - 1 and 2k, so entry 3 reads fields 5 and 6.
        const Long section = values.Code(size_t(2 * k - 1));
        entry.IsHorizontal = values.Flag(size_t(2 * k));
        const int count = entry.IsHorizontal ? horizontal : vertical;
        if (section < 1 || section > count)
            values.Fail(QStringLiteral("entry %1 of %2 names no existing section").arg(k).arg(what));
        // The flag is part of the key because horizontal 1 and vertical 1 are different sections.
        // With as many entries as sections, each naming an existing one and none repeated, every
        // section is named exactly once.
        if (!named.insert({entry.IsHorizontal != 0, section}).second)
            values.Fail(QStringLiteral("entry %1 of %2 names a section twice").arg(k).arg(what));
        entry.Section = Integer(section);
    }
}

void RudderFileReader::ReadDirectCalculation(TY_DCData& dc)
{
    const ValueLine coefficients = ExpectValues(QStringLiteral("the coefficients C1 and C2"), 2);
    coefficients.Read(1, dc.C1);
    coefficients.Read(2, dc.C2);

    for (int k = 1; k <= 2; ++k) {
        const ValueLine values = ExpectValues(QStringLiteral("stock beam %1").arg(k), 4);
        TY_BeamStock& beam = dc.BStock(k);
        values.Read(1, beam.Diam);
        values.Read(2, beam.Inertia);
        beam.isLink = values.Flag(3);
        beam.InertiaFromDiam = values.Flag(4);
    }

    // Beam lengths are not stored: they keep what they have.
    const auto readBladeBeam = [this](int k, TY_BeamBlade& beam) {
        const QString what = QStringLiteral("blade beam %1").arg(k);
        const ValueLine values = ExpectValues(what, 3);
        values.Read(1, beam.Inertia);
        beam.idSec = values.Index(2);
        beam.isLink = values.Flag(3);
        // Queues the addresses of the number and the flag, to be judged by CutDanglingLinks when
        // all sections are read. The record must stay in place until then. The last value, false,
        // marks a link to a blade section.
        pending_.push_back({values.LineNumber(), what, &beam.idSec, &beam.isLink, false});
    };
    const auto readHornLink = [this](const QString& what, TY_BeamLink& link) {
        const ValueLine values = ExpectValues(what, 3);
        values.Read(1, link.Value);
        link.idSec = values.Index(2);
        link.isLink = values.Flag(3);
        // True marks a link to a horn section, so the number is compared with the count of
        // horizontal horn sections.
        pending_.push_back({values.LineNumber(), what, &link.idSec, &link.isLink, true});
    };

    readBladeBeam(1, dc.BBlad(1));
    readBladeBeam(2, dc.BBlad(2));

    const ValueLine solePintle = ExpectValues(QStringLiteral("the solepiece pintle beam"), 4);
    solePintle.Read(1, dc.SoleBeamPintle.Length);
    solePintle.Read(2, dc.SoleBeamPintle.Inertia);
    solePintle.Read(3, dc.SoleBeamPintle.Diam);
    dc.SoleBeamPintle.InertiaFromDiam = solePintle.Flag(4);

    // The solepiece sections are not stored, so its section number is only
    // checked for sign.
    const ValueLine sole = ExpectValues(QStringLiteral("the solepiece beam"), 4);
    sole.Read(1, dc.SoleBeam.Length);
    sole.Read(2, dc.SoleBeam.Inertia);
    dc.SoleBeam.idSec = sole.Index(3);
    dc.SoleBeam.isLink = sole.Flag(4);

    readHornLink(QStringLiteral("the horn beam"), dc.HornBeam);

    // The third blade beam and the horn factors came with 0.0103.
    if (version_ < 0.0103f)
        return;
    // Older files have returned by now, so their third blade beam and horn factors keep the
    // record's values and queue no link.
    readBladeBeam(3, dc.BBlad(3));
    readHornLink(QStringLiteral("J1h"), dc.J1h);
    readHornLink(QStringLiteral("J2h"), dc.J2h);
    readHornLink(QStringLiteral("Jth"), dc.Jth);
}

void RudderFileReader::ReadCoupling(TY_RudderData& rudder, Long ruleSet)
{
    // The layout follows the coupling type read so far.
    if (codes::CouplingUsesFlange(rudder.eCouplingType)) {
        ReadFlange(rudder.Coupling.Flange);
        return;
    }
    // For a type that is neither a flange nor a cone nothing is read; ReadRudderSections passes
    // over whatever lines the section holds.
    if (rudder.eCouplingType != codes::kCone)
        return;

    TY_Cone& cone = rudder.Coupling.Cone;
    const ValueLine values = ExpectValues(QStringLiteral("the cone coupling line"), 15);
    ReadMaterial(values, 1, cone.iMAt);
    cone.WithLockKey = values.Flag(2);
    values.Read(3, cone.DStoCou);
    values.Read(4, cone.Tn);
    values.Read(5, cone.Ts);
    values.Read(6, cone.D0);
    values.Read(7, cone.Dg);
    values.Read(8, cone.Dn);
    values.Read(9, cone.DE);
    cone.WithKey = values.Flag(10);
    values.Read(11, cone.MF);
    values.Read(12, cone.MT);
    ReadMaterial(values, 13, cone.iKeyMat);
    // ti came with 0.18 under the inland rules, 0.17 otherwise; lc with 0.2.
    // Before them both took the value of Ts.
    const Single tiVersion = ruleSet == codes::kInland ? 0.18f : 0.17f;
    // Both are read even from files older than the fields, so that a line is noted for them; the
    // tests below then replace the value. At version 0.17, ti is kept under most rule sets but
    // becomes Ts under the inland rules, where 0.17 is below 0.18.
    values.Read(14, cone.ti);
    values.Read(15, cone.lc);
    if (version_ < tiVersion)
        cone.ti = cone.Ts;
    if (version_ < kInlandRangeAndLcVersion)
        cone.lc = cone.Ts;
}

void RudderFileReader::ReadFlange(TY_Flange& flange)
{
    // Welded came with 0.0097; before it the bolt diameter was in metres.
    const bool oldFlange = version_ < 0.0097f;
    const ValueLine values = ExpectValues(QStringLiteral("the flange line"), 4);
    ReadMaterial(values, 1, flange.iMat);
    flange.WithLockKey = values.Flag(2);
    flange.IsCircular = values.Flag(3);
    // In an older file Welded is left as the record had it; field 4 is not looked at.
    if (!oldFlange)
        flange.Welded = values.Flag(4);
    // The flag decides which lines come next: one line with the diameter, or a node count followed
    // by the nodes.
    if (flange.IsCircular)
        ExpectValues(QStringLiteral("the flange diameter"), 1).Read(1, flange.FlangeDia);
    else
        ReadPoints(flange.FlangeNodes, QStringLiteral("flange node"));

    TY_Bolts& bolts = flange.Bolts;
    const ValueLine boltLine = ExpectValues(QStringLiteral("the bolt line"), 3);
    ReadMaterial(boltLine, 1, bolts.iMat);
    // For an old file the value is scaled after the read, so 0.036 becomes 36. The noted line
    // stays right, since the place does not change.
    boltLine.Read(2, bolts.DiaB);
    if (oldFlange)
        bolts.DiaB *= 1000;
    const int count = boltLine.Count(3, kMaxCount);
    bolts.BoltsNb = Integer(count);
    if (count > 0) {
        // Element k of all three arrays belongs to bolt k, whose line gives the flag, then the two
        // values of Nodexy, then those of NodeRT.
        bolts.PolarCoordinates.ReDim(1, count);
        bolts.Nodexy.ReDim(1, count);
        bolts.NodeRT.ReDim(1, count);
    }
    for (int k = 1; k <= count; ++k) {
        const ValueLine bolt = ExpectValues(QStringLiteral("bolt %1").arg(k), 5);
        bolts.PolarCoordinates(k) = bolt.Flag(1);
        bolt.Read(2, bolts.Nodexy(k).u);
        bolt.Read(3, bolts.Nodexy(k).v);
        bolt.Read(4, bolts.NodeRT(k).u);
        bolt.Read(5, bolts.NodeRT(k).v);
    }
}

void RudderFileReader::ReadPintles(TY_RudderData& rudder)
{
    const int count = ExpectValues(QStringLiteral("the number of pintles"), 1).Count(1, kMaxPintles);
    rudder.NbPintles = Integer(count);
    for (int i = 1; i <= count; ++i) {
        const ValueLine values = ExpectValues(QStringLiteral("pintle %1").arg(i), 12);
        TY_Pintle& pintle = rudder.Pintle(i);
        const QString name = QStringLiteral("pintle %1").arg(i);
        values.Read(1, pintle.PintleDia);
        ReadMaterial(values, 2, pintle.PintleMat);
        values.Read(3, pintle.hm);
        values.Read(4, pintle.PintleBearMat);
        values.Read(5, pintle.dU);
        values.Read(6, pintle.tS);
        values.Read(7, pintle.d0);
        values.Read(8, pintle.dG);
        values.Read(9, pintle.dOuter);
        ReadMaterial(values, 10, pintle.GudgeonMat);
        // ti came with 0.18 and lc with 0.2; before them both took tS. The
        // pintle diameter is dU before 0.15 and wherever it is missing.
        values.Read(11, pintle.ti);
        values.Read(12, pintle.lc);
        // The two tests are separate because the fields came at different times: at version 0.19,
        // ti is kept as read while lc still becomes tS.
        if (version_ < 0.18f)
            pintle.ti = pintle.tS;
        if (version_ < kInlandRangeAndLcVersion)
            pintle.lc = pintle.tS;
        // Must follow the reading of dU in field 5. A line with 0 in field 1 and 250 in field 5
        // gives a pintle diameter of 250, whatever the version.
        if (version_ < 0.15f || pintle.PintleDia == 0)
            pintle.PintleDia = pintle.dU;
    }
}

void RudderFileReader::ReadMaterial(const ValueLine& values, size_t k, Long& material)
{
    // A number beyond the table is kept as read: the kernel names it with
    // the values outside their ranges.
    material = values.Index(k);
    // Index only returns the number, so the line is noted here, as Read does for other fields.
    NoteLine(material, values.LineNumber());
}

void RudderFileReader::CutDanglingLinks(const TY_RudderData& rudder)
{
    // A section deleted while the direct-calculation model was not in use
    // can leave a link behind; it is cut as the deletion itself would. So is
    // a link to section 0, which names none.
    const int bladeSections = rudder.Blade.Sections.UBound();
    // Horn links refer to horizontal sections; the vertical ones are not counted.
    const int hornSections = rudder.Horn.HornSectH.UBound();
    for (const PendingLink& link : pending_) {
        const int count = link.horn ? hornSections : bladeSections;
        // With 3 sections, links to 1, 2 and 3 stay and a link to 4 is cut, even when its flag is
        // off. Number 0 stays without a warning while the flag is off, which is how an unlinked
        // beam looks. Negative numbers do not get this far, because Index refuses them.
        if (*link.idSec <= count && (*link.idSec >= 1 || *link.isLink == kFalse))
            continue;
        // Built before the number is set to 0, so that the message can still show the one that was
        // read.
        warnings_ << QStringLiteral("line %1: %2 names %3 section %4, which does not exist; the link is removed.")
                         .arg(link.line)
                         .arg(link.what, link.horn ? QStringLiteral("horn") : QStringLiteral("blade"))
                         .arg(*link.idSec);
        *link.idSec = 0;
        *link.isLink = kFalse;
    }
}
