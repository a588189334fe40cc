// The name of a parameterised test of a printed view, from its case's
// fixture, view type and element.
#pragma once

#include <gtest/gtest.h>

#include <string>

// "spade_container_200m_bladeSection2"
template <class Case>
std::string ViewCaseName(const testing::TestParamInfo<Case>& info)
{
    static const char* const kViews[] = {"", "", "blade", "stiffening", "bladeSection", "hornSection", "coupling"};
    const std::string fixture = info.param.fixture;
    return fixture.substr(0, fixture.find('.')) + "_" + kViews[info.param.type]
           + (info.param.element > 0 ? std::to_string(info.param.element) : std::string());
}
