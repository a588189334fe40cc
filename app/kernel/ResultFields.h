// Every number of the results record with the path of its field, so that a
// run can check what it stores and tests can write the record out as text.
#pragma once

#include "core/results/TY_ResRudder.h"

#include <QString>
#include <QStringList>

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

// The paths of the fields whose value is not a finite number.
QStringList NonFiniteResultFields(const TY_ResRudder& results);
