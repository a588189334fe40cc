// The common dialogs: open and save file, font and colour. Each gives false,
// leaving the caller's values as they were, when the user cancels or when no
// dialog can be shown (no widget application on this thread).
#pragma once

#include <cstdint>

namespace tamsil::dialogs {

// The file dialog. The filter is description and pattern pairs, each followed
// by "|" ("Zodoze (*.rud)|*.rud|"); its bars become NULs in the caller's text.
// The buffer of capacity bytes holds the initial name on entry and the chosen
// path on exit; with multiple, the folder and then each file name, separated
// by NULs and ended by two NULs. A choice that does not fit is refused with a
// message.
bool PromptForFileName(const char* defaultExtension, char* filter, char* buffer, int32_t capacity,
                       bool save, bool multiple, const char* title);

// faceName is a buffer of kFaceNameSize bytes; pointSize in whole points.
inline constexpr int kFaceNameSize = 32;
bool ChooseFont(char* faceName, int16_t* pointSize);

// colour is red + 256 * green + 65536 * blue.
bool ChooseColour(int32_t* colour);

}  // namespace tamsil::dialogs
