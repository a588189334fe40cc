// Horn sections built for the edit tests: a list of mixed kinds in the
// order the user made them, whose sections tell themselves apart.
#pragma once

#include "TY_Rudder.h"

#include <vector>

namespace horn_fixture {

// A horizontal section with nodes and webs (position, thickness); segment
// k has thickness 20 + k, and the values a run derives are filled so that a
// copy can be seen to leave them.
inline TY_HornSectionH Horizontal(const char16_t* name, Single z, std::vector<TY_PointUV> nodes,
                                  std::vector<std::pair<Single, Single>> webs)
{
    TY_HornSectionH s;
    SetText(s.Name, name);
    s.iMat = 2;
    s.ZLoc = z;
    s.HornSecValue3 = 7;
    s.XOrigin = 3.4f;
    const int n = int(nodes.size());
    if (n > 0)
        s.Nodes.ReDim(1, n);
    for (int k = 1; k <= n; ++k)
        s.Nodes(k) = nodes[size_t(k - 1)];
    if (n > 1) {
        s.Thick.ReDim(1, n - 1);
        s.ArcCoef.ReDim(1, n - 1);
    }
    for (int k = 1; k < n; ++k)
        s.Thick(k) = Single(20 + k);
    s.CurNode = Integer(n);
    const int m = int(webs.size());
    if (m > 0) {
        s.WebPos.ReDim(1, m);
        s.WebThick.ReDim(1, m);
        s.WebFaceY1.ReDim(1, m);
    }
    for (int k = 1; k <= m; ++k) {
        s.WebPos(k) = webs[size_t(k - 1)].first;
        s.WebThick(k) = webs[size_t(k - 1)].second;
        s.WebFaceY1(k) = 0.1f;
    }
    s.CurWeb = Integer(m);
    return s;
}

// A vertical section with its external curve (Nodes) and internal curve
// (Webs).
inline TY_HornSectionV Vertical(const char16_t* name, std::vector<TY_PointUV> external,
                                std::vector<TY_PointUV> internal)
{
    TY_HornSectionV s;
    SetText(s.Name, name);
    s.iMat = 1;
    s.ZLoc = 0.25f;
    const auto fill = [](ZArray<TY_PointUV>& points, const std::vector<TY_PointUV>& from) {
        if (!from.empty())
            points.ReDim(1, int32_t(from.size()));
        for (size_t k = 0; k < from.size(); ++k)
            points(int32_t(k + 1)) = from[k];
    };
    fill(s.Nodes, external);
    fill(s.Webs, internal);
    s.CurNode = 1;
    s.CurWeb = 1;
    return s;
}

// The list H1, V1, H2, H3 (entries 1 to 4), the first current.
inline void UseMixedHorn(TY_HornData& horn)
{
    horn = TY_HornData();
    horn.HornSectH.ReDim(1, 3);
    horn.HornSectH(1) = Horizontal(u"Low", 1.2f, {{1.7f, 0}, {1.5f, 0.3f}, {0.8f, 0.35f}, {0, 0}},
                                   {{1.35f, 25}, {0.5f, 24}});
    horn.HornSectH(2) = Horizontal(u"Middle", 2.4f, {{1.9f, 0}, {0, 0}}, {});
    horn.HornSectH(3) = Horizontal(u"  Root  ", 3.6f, {}, {});
    horn.HornSectV.ReDim(1, 1);
    horn.HornSectV(1) = Vertical(u"Side wall", {{0, 0}, {0.4f, 0.5f}, {0.4f, 3}}, {{0.1f, 0.2f}, {0.1f, 2.8f}});
    horn.SectionIndex.ReDim(1, 4);
    horn.SectionIndex(1) = {1, kTrue};
    horn.SectionIndex(2) = {1, kFalse};
    horn.SectionIndex(3) = {2, kTrue};
    horn.SectionIndex(4) = {3, kTrue};
    horn.CurHornSection = 1;
}

}  // namespace horn_fixture
