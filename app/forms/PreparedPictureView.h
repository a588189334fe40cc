// A box showing one prepared picture, fitted into a fraction of the box,
// keeping its proportions, centred; empty while it shows none.
#pragma once

#include "graphics/pictures/PreparedPictures.h"

#include <QWidget>

class PreparedPictureView : public QWidget {
public:
    PreparedPictureView(double fraction, QWidget* parent = nullptr);

    // Shows the picture; an index the store does not hold shows none.
    void SetPicture(pictures::PictureKind kind, int index);
    bool HasPicture() const { return pictures::HasPreparedPicture(kind_, index_); }
    pictures::PictureKind Kind() const { return kind_; }
    int Index() const { return index_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double fraction_;
    pictures::PictureKind kind_ = pictures::PictureKind::RudderType;
    int index_ = -1;
};
