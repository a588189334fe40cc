// What the blade and horn section data pages share: their text columns, the
// heads and rows of their node, segment and web tables, the rows of a table
// in groups of five, the material of a section and the loop over the
// sections chosen.
#pragma once

#include "ReportBlock.h"

#include "Materials.h"
#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "ZArray.h"

#include <QString>

#include <functional>

namespace sectioncol {
inline constexpr int kLabel = 1;
inline constexpr int kNumber = 11;  // node, segment start and web numbers
inline constexpr int kToNode = 21;  // the segment's end node
inline constexpr int kFirst = 40;
inline constexpr int kSecond = 60;
inline constexpr int kThird = 80;   // values with dot leaders end here
inline constexpr int kRight = 100;  // the page's right edge
} // namespace sectioncol

// Every length and thickness of the section pages.
inline constexpr const char* kSectionLengthFormat = "# ##0.000";

// The head of a segment table: "Segment" over the node numbers fromCaption
// and toCaption (on columns label + 10 and label + 20), caption1 and
// caption2 over unit1 and unit2 on column1 and column2; ruled from the
// label column to the right column. An empty caption or unit prints
// nothing.
ReportBlock SegmentHead(int rightColumn, int labelColumn, int column1, int column2, const QString& caption1,
                        const QString& caption2, const QString& unit1, const QString& unit2,
                        const QString& fromCaption, const QString& toCaption);

// The head of a web table: the three captions on the three columns, then
// numberCaption on column label + 10 and the units under the captions;
// ruled from the label column to the right column.
ReportBlock WebHead(int rightColumn, int labelColumn, int column1, int column2, int column3,
                    const QString& numberCaption, const QString& caption1, const QString& caption2,
                    const QString& caption3, const QString& unit1, const QString& unit2, const QString& unit3);

// Prints the text of row i of a table; the table ends the line.
using TableRowText = std::function<void(PrintTarget&, int)>;

// A table: its head kept on one page with row 1 (a new page begun for them
// starts with emptyLinesOnNewPage empty lines), then rows 2 to count with
// an empty line before rows 6, 11, 16 and so on; a row that does not fit
// begins a new page, where the head is printed again. Without rows the
// head alone.
void PrintGroupedRows(PrintTarget& target, const ReportBlock& head, int count, const TableRowText& row,
                      int emptyLinesOnNewPage = 0);

// The node table of a section: the number and the two coordinates, each
// value ending a number of caption widths right of its column; an empty
// line at the top of a new page begun for the table. Without nodes an
// empty line.
struct NodeTableCaptions {
    QString x;
    QString y;
    int widths = 0;
};
void PrintSectionNodeTable(PrintTarget& target, const ZArray<TY_PointUV>& nodes, const NodeTableCaptions& captions);

// The segment table of a section: a row for each pair of consecutive nodes
// whose thickness (and, given the array, symmetry flag: "yes" or "no") the
// record holds. A new page as for the node table. Without nodes the text
// noNodes on a line of its own.
void PrintSectionSegmentTable(PrintTarget& target, const ZArray<TY_PointUV>& nodes, const ZArray<Single>& thicknesses,
                              const ZArray<Boolean>* symmetric, const QString& noNodes);

// The web table of a section after an empty line: a row for each web whose
// position, thickness (and, given the array, hole breadth) the record holds;
// without webs the text noWebs. Either way the line is ended once more.
void PrintSectionWebTable(PrintTarget& target, const ZArray<Single>& positions, const ZArray<Single>& thicknesses,
                          const ZArray<Single>* holes, const QString& noWebs);

// The material row value of a section page: "235.000 /400.000", yield and
// tensile strength in the length format, or "No material!" when the
// position names no material of the collection.
QString SectionMaterialText(const MaterialsRef& materials, Long position);

// print(i) for every section i of the list that the selection ticks, a new
// page with an empty line at its top before each after the first. A
// selection longer than the list names no more sections.
void PrintChosenSections(PrintTarget& target, const ZArray<Integer>& selection, int sectionCount,
                         const std::function<void(int)>& print);
