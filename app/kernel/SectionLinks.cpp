/*
 * Applies one section deletion to the section numbers that links hold, in place, so a second call
 * for the same deletion would shift them again.
 */
#include "SectionLinks.h"

#include <algorithm>

namespace {

template <typename Link>
void RenumberLink(Integer deleted, Link& link)
{
    if (link.idSec == deleted) {
        link.idSec = 0;
        link.isLink = kFalse;
    } else if (link.idSec > deleted) {
        // With section 3 deleted, a link to 5 becomes 4 and one to 2 stays.
        link.idSec = std::max<Long>(0, link.idSec - 1);
    }
}

}  // namespace

void RenumberDCBladeSections(Integer deleted, TY_DCData& data)
{
    for (int i = 1; i <= 3; ++i)
        RenumberLink(deleted, data.BBlad(i));
}

void RenumberDCHornSections(Integer deleted, TY_DCData& data)
{
    for (TY_BeamLink* link : {&data.HornBeam, &data.J1h, &data.J2h, &data.Jth})
        RenumberLink(deleted, *link);
}
