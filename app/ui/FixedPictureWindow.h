// The fixed-picture window FM_Graph_FixedPicture, beside the forms that
// explain their data with a prepared picture (direct calculation, cone
// coupling, pintles): one picture, fitted into the window.
#pragma once

#include "forms/InputForm.h"
#include "graphics/GraphWindow.h"

#include <QImage>

#include <optional>

class QLabel;

class FM_Graph_FixedPicture : public GraphWindow {
public:
    explicit FM_Graph_FixedPicture(QWidget* parent = nullptr);

    // Shows the prepared picture the form beside the window names
    // (InputForm::ShownPicture); none empties the window.
    void RefreshGraphic() override;

    // Shows the picture as large as fits in heightFraction × widthFraction
    // of the window, keeping its proportions, centred; it stays so fitted
    // when the window is resized. A null image empties the window.
    void ShowPicture(const QImage& picture, double heightFraction, double widthFraction);
    // The same for a prepared picture, drawn afresh at the size it is
    // fitted to, so that it stays sharp at any size.
    void ShowPreparedPicture(const std::optional<FixedPicture>& picture);

    // PIC_FixedPicture.
    QLabel* Picture() const { return picture_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    void DrawPreparedPicture();

    QLabel* picture_ = nullptr;
    QImage image_;
    std::optional<pictures::PictureId> prepared_;
    // The prepared picture the label holds, and the size it was drawn at.
    std::optional<pictures::PictureId> drawn_;
    QSize drawnSize_;
    double heightFraction_ = 1;
    double widthFraction_ = 1;
};
