// A picture that a view of the rudder is drawn into: an image of the
// picture's size in pixels and its user coordinate system.
//
// The fitting routines (DrawingFit.h) give a picture its world window in
// metres, y upwards, so that a pointer position over the picture reads in
// metres, and map the painter drawing on it onto that window. A picture
// keeps its world window until the next fitting that succeeds; before the
// first one its user coordinates are its pixels.
#pragma once

#include "RecordTypes.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

// Twips (1/1440 inch), the unit in which the section window sizes its
// pictures.
inline constexpr double kTwipsPerInch = 1440;
// The screen's logical resolution until a picture is told its own.
inline constexpr double kDefaultLogicalDpi = 96;

// The user coordinate system of a picture: its top-left corner and its
// extent. With ScaleHeight negative, y grows upwards.
struct UserScale {
    Single ScaleLeft = 0;
    Single ScaleTop = 0;
    Single ScaleWidth = 0;
    Single ScaleHeight = 0;
};

class ViewPicture {
public:
    // The name tells the fitting which picture it fits ("PIC_Rudder",
    // "PIC_Rudd_Mini", ...).
    ViewPicture(const QString& name, QSize size);
    ~ViewPicture();
    ViewPicture(const ViewPicture&) = delete;
    ViewPicture& operator=(const ViewPicture&) = delete;

    const QString& Name() const { return name_; }
    // The picture's size in pixels; the next drawing is made at it.
    QSize Size() const { return size_; }
    void SetSize(QSize size);
    // The logical resolution (dots per inch) of the screen the picture is
    // shown on, across and down.
    void SetLogicalDpi(double across, double down);
    // The picture's size in twips at that resolution.
    QSizeF SizeInTwips() const;

    UserScale Scale() const;
    // The user coordinate system from the corners (left, top)-(right, bottom).
    void SetScale(Single left, Single top, Single right, Single bottom);
    // A pixel position of the picture in its user coordinates.
    QPointF ToUser(QPointF pixel) const;

    // Starts a drawing: a white image of the picture's size and a painter on
    // it; the painter is null outside a drawing.
    void BeginDrawing();
    QPainter* Painter() const { return painter_.get(); }
    // Whitens the whole image, whatever the painter's mapping.
    void Clear();
    void EndDrawing();

    // The last drawing; null before the first.
    const QImage& Image() const { return image_; }

private:
    QString name_;
    QSize size_;
    double dpiAcross_ = kDefaultLogicalDpi;
    double dpiDown_ = kDefaultLogicalDpi;
    bool hasWindow_ = false;
    UserScale window_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};
