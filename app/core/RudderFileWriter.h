// Writes a project as the lines of a rudder data file: the header block of a
// new file, the VERSION section, BASIC SHIP DATA and the rudder sections.
//
// The lines go into a byte buffer in the file's code page, each ended by
// CR LF; the caller puts the buffer on disk.
#pragma once

#include "RudderFileFormat.h"
#include "TY_Rudder.h"

#include <QByteArray>
#include <QString>

#include <string>

// The plates a file written from the blade stores, as its reader reads
// them back: the centroid and data of every plate, but for one whose
// outline has no centroid.
ZArray<TY_Plate> StoredPlatesOf(const TY_Blade& blade);

class RudderFileWriter {
public:
    explicit RudderFileWriter(QByteArray& out) : out_(out) {}

    // The block written once when a file is created: the ZODOZE header, the
    // data base title and a comment block.
    void WriteHeaderBlock(const rudfile::FileStamp& stamp);
    // The software version, data version, user and time, and the login when
    // there is one, each line beginning with the prefix.
    void WriteCommentBlock(const QString& prefix, Single version, const rudfile::FileStamp& stamp);
    void WriteVersionSection(const rudfile::FileStamp& stamp);
    void WriteShipData(const TY_ShipData& ship);
    // Every section after BASIC SHIP DATA, in the written order.
    void WriteRudderSections(const TY_RudderData& rudder);

    // One line as it stands (already in the file's code page).
    void Line(const QByteArray& bytes);

private:
    void Line(const std::string& bytes);
    void Line(const QString& text);
    void Header(long id);  // a section header, then "*"
    void Key(long id);     // a key line of the string table
    void Text(const ZText& text);
    void Count(int count);

    void WriteMain(const TY_RudderData& rudder);
    void WriteBladeGeometry(const TY_BladeContour& contour);
    void WriteStiffening(const TY_Blade& blade);
    void WriteReinforcement(const TY_Blade& blade);
    void WriteBladeSections(const TY_Blade& blade);
    void WriteStock(const TY_RudderData& rudder);
    void WriteHornSections(const TY_RudderData& rudder);
    void WriteDirectCalculation(const TY_DCData& dc);
    void WriteCoupling(const TY_RudderData& rudder);
    void WritePintles(const TY_RudderData& rudder);

    QByteArray& out_;
};
