// Colour depth and pixel colours of paint devices, and list item heights.
#pragma once

#include <cstdint>

class QPaintDevice;
class QWidget;

namespace tamsil::devices {

// 2^depth for 8 bits or fewer, else 16777215; 0 without a device.
int32_t NumberOfColours(const QPaintDevice* device);

// Replaces every pixel of oldColour (red + 256 * green + 65536 * blue, alpha
// ignored) by newColour within width x height of a QImage or QPixmap; other
// devices keep no pixels to change.
void ReplaceColour(QPaintDevice* device, int32_t width, int32_t height, int32_t oldColour,
                   int32_t newColour);

// The height of an item of a list view in pixels; 0 for other widgets.
int32_t ListItemHeight(const QWidget* list);

}  // namespace tamsil::devices
