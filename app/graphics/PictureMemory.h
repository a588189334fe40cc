// The memory of the images that drawings are made in.
//
// A drawing's image is as large as its picture, several megabytes in a large
// window, and fresh memory costs a page fault for every 4 kB at its first
// touch; on a virtual machine that costs more than the drawing itself. So an
// image's memory is kept when the image is released and serves the next
// image, and memory for the first drawings can be touched ahead, on a thread
// of its own, so that the windows answer the user meanwhile. Called on the
// thread of the windows only.
#pragma once

#include <QImage>
#include <QSize>

// An image of the size in a format of four bytes a pixel (that of the
// drawings unless given), its contents undefined, on kept memory when a kept
// block is large enough.
QImage NewPictureImage(QSize size, QImage::Format format = QImage::Format_RGB32);

// Touches memory for count images of the size ahead, on a thread of its own,
// and keeps it; an image asked for meanwhile waits for it.
void ReservePictureMemory(QSize size, int count);

// The bytes of memory kept for images, in use or not.
qsizetype KeptPictureMemory();
