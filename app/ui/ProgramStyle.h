// The program's widget style: the platform's own, except that the icons of
// a tool bar's extension button are fetched only when first drawn. The
// platform style reads them from image files, which makes Qt load every
// image-format plugin at the first tool bar built; the button shows only
// when a bar does not fit, so the start of the program need not pay for it.
#pragma once

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
