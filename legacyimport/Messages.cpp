/*
 * Routes the library's messages through one replaceable sink, shared by the whole process.
 */
#include "Messages.h"

#include "FixedText.h"

#include <cstdio>
#include <utility>

namespace ledrin {

namespace {

void WriteToStandardError(const std::string& text)
{
    std::fprintf(stderr, "Message: %s\n", text.c_str());
}

MessageSink& Sink()
{
    // Created on first use, so messages work even during static initialisation.
    static MessageSink sink = WriteToStandardError;
    return sink;
}

}  // namespace

void ShowTextMessage(std::string_view text)
{
    Sink()(std::string(text.substr(0, size_t(TrimmedLength(text)))));
}

void SetMessageSink(MessageSink sink)
{
    Sink() = sink ? std::move(sink) : MessageSink(WriteToStandardError);
}

}  // namespace ledrin
