// Every number of the results record with the path of its field, so that
// tests can write the record out as text, and with the part of the rudder
// it belongs to, so that a run can name the parts whose results are not
// finite numbers.
#pragma once

#include "core/results/TY_ResRudder.h"

#include <QString>

#include <functional>
#include <vector>

// Where a number sits in the record: the field names from the record down,
// each with its indexes, e.g. SectionResults(2).ChecksNormal.Bending(1).Ratio.
// The text is made only when asked for.
class ResultPath {
public:
    QString Text() const;

    void Push(const char* name, int index = kNone, int index2 = kNone) { steps_.push_back({name, index, index2}); }
    void Pop() { steps_.pop_back(); }

private:
    static constexpr int kNone = -1;
    struct Step {
        const char* name;
        int index;
        int index2;
    };
    std::vector<Step> steps_;
};

using ResultFieldVisitor = std::function<void(const ResultPath& path, double value)>;

// Visits every field of the record in record order, the sizes of its lists
// included (SectionCount, HornSectionCount, EdgeCheckCount, PlateCount,
// each before its list).
void ForEachResultField(const TY_ResRudder& results, const ResultFieldVisitor& visit);

// The part of the rudder a result belongs to, as the user knows it: the
// record's names are the program's, and a message names the part instead.
enum class ResultPart {
    Blade,         // the blade's area, centroid and the stock axis's crossings, the blade material's factor
    RudderForce,   // the rule speeds, the rudder force and torque of each force set
    BeamModel,     // the direct calculation: moments, forces and reactions, the horn's coefficients
    Stock,         // the stock diameters and bearings of each force set
    BladeSection,  // one blade section, by its number
    HornSection,   // one horizontal horn section, by its place in HornSectH
    Flange,        // the horizontal flange coupling
    Cone,          // the cone coupling
    Pintle,        // one pintle, by its number
    Plating,       // the blade plating
};

struct ResultOwner {
    ResultPart part = ResultPart::Blade;
    int number = 0;  // of a section or pintle; 0 for the other parts
    bool operator==(const ResultOwner&) const = default;
};

// The parts with a result that is not a finite number, each once, in record
// order.
std::vector<ResultOwner> PartsWithResultsNotFinite(const TY_ResRudder& results);
