// Without a widget application the library's message boxes go to standard
// error; MessageShownBy captures what one call showed.
#pragma once

#include <gtest/gtest.h>

#include <string>

template <class Call>
std::string MessageShownBy(Call call)
{
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}
