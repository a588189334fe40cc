// Reads the content of a rudder data file into a project record.
//
// The reader takes the file whole or not at all: a file that ends early
// (also inside a section), has no VERSION or BASIC SHIP DATA section, holds a
// value that is not a number, or a count or index outside its range, stops
// the read with a RudderFileError naming the line. Callers read into a
// scratch record and keep it only when the read succeeds.
//
// Older data versions are converted as they are read (see the comments at
// each conversion). With a warning each: a rudder section the file lacks
// keeps the values of a new project, a section given twice is read again
// over the first, and a link of the direct-calculation data to a section
// that does not exist is cut.
//
// A number is taken as the file holds it, whatever its range, so that a
// file with one wrong value opens and the value can be corrected on its
// form; the reader remembers the line of each value (LineOf) for the
// kernel, which names the values outside the ranges of the forms
// (kernel/BoundedValues.h). A material number beyond the table is kept the
// same way.
#pragma once

#include "RecordTypes.h"
#include "TY_Rudder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <string_view>
#include <utility>
#include <vector>

struct RudderFileError {
    int line = 0;  // 1-based; the line count + 1 when the end of the file is meant
    QString reason;
};

class RudderFileReader {
public:
    // The bytes must outlive the reader.
    explicit RudderFileReader(const QByteArray& bytes);

    // True when the first line that is not a comment is the ZODOZE header
    // (blanks around it and the letter case do not matter).
    bool StartsWithZodozeHeader() const;

    // The version after the VERSION header. Throws when the section, its
    // number or a positive version is missing.
    Single ReadDataVersion();
    // BASIC SHIP DATA, searched forward from the version.
    void ReadShipData(TY_ShipData& ship, Single version);
    // Every later section, in any order. The rule set decides one
    // conversion of old cone couplings.
    void ReadRudderSections(TY_RudderData& rudder, Single version, Long ruleSet);

    // The plate data of BLADE REINFORCEMENT: per stored zone its centroid,
    // reinforcement types and thicknesses (no outline).
    const ZArray<TY_Plate>& StoredPlates() const { return storedPlates_; }

    // Warnings about what the file lacks, repeats or names in vain, for the
    // error list.
    const QStringList& Warnings() const { return warnings_; }

    // The line (from 1) of the value read into the given place: a field of
    // the record read, a list element read from one line (a node, a
    // stiffener, a stored plate) or a material of the table; 0 for a place
    // the file gave no value. Valid while the record read stays where it is.
    int LineOf(const void* place) const;

private:
    class ValueLine;

    // A link to a section whose range is known only at the end: the fields
    // of the scratch record it was read into.
    struct PendingLink {
        int line = 0;
        QString what;
        Long* idSec = nullptr;
        Boolean* isLink = nullptr;
        bool horn = false;  // a horizontal horn section, else a blade section
    };

    // A value line of a list that only the next header ends.
    struct ListLine {
        std::string_view text;
        int number = 0;
    };

    bool ReadDataLine(std::string_view& line);
    bool SeekSection(long id);
    std::string_view ExpectLine(const QString& what);
    QString ExpectText(const QString& what);
    ValueLine ExpectValues(const QString& what, size_t minimum);
    // The next line of a section that ends at the next header: false at the
    // end of the file or at a header, which is left for the caller to read.
    bool NextOpenLine(std::string_view& line);
    // Fails when a list that only the next header ends ran to the end of the file.
    void ExpectListEnd(long id);
    // The lines of such a list, up to the next header; more than the lists
    // may count fail with tooMany ("... more than %1 stiffeners").
    std::vector<ListLine> ReadOpenList(long id, const QString& tooMany);
    [[noreturn]] void Fail(int line, const QString& reason) const;
    long RudderSectionOf(std::string_view line) const;

    void ReadSection(long id, TY_RudderData& rudder, Long ruleSet);
    void ReadMain(TY_RudderData& rudder);
    void ReadBladeGeometry(TY_BladeContour& contour);
    void ReadStiffening(TY_Blade& blade);
    void ReadReinforcement();
    void ReadBladeSections(TY_Blade& blade);
    void ReadStock(TY_RudderData& rudder);
    void ReadHornSections(TY_HornData& horn);
    void ReadHornIndex(TY_HornData& horn);
    void ReadDirectCalculation(TY_DCData& dc);
    void ReadCoupling(TY_RudderData& rudder, Long ruleSet);
    void ReadFlange(TY_Flange& flange);
    void ReadPintles(TY_RudderData& rudder);
    void ReadPoints(ZArray<TY_PointUV>& points, const QString& what);
    void CutDanglingLinks(const TY_RudderData& rudder);
    void ReadMaterial(const ValueLine& values, size_t k, Long& material);

    // Remembers the line a value (or a list element) was read from.
    template <class T>
    void NoteLine(const T& read, int line)
    {
        NoteLine(reinterpret_cast<const char*>(&read), sizeof(T), line);
    }
    void NoteLine(const char* begin, size_t size, int line);

    std::vector<std::string_view> lines_;
    size_t next_ = 0;      // index of the next line to read
    int lineNumber_ = 0;   // number of the line read last
    Single version_ = 0;
    std::vector<QByteArray> headers_;  // the header texts of the rudder sections
    ZArray<TY_Plate> storedPlates_;
    std::vector<PendingLink> pending_;
    QStringList warnings_;
    // Where each value read lies (its first byte), with the byte after it
    // and its line.
    std::map<const char*, std::pair<const char*, int>> valueLines_;
};
