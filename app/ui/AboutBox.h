// The About box: the program's title and version, the rule set of the
// project with its edition, and the support address (a double click on it
// opens the user's mail program).
#pragma once

#include <QDialog>

// The support address shown in the About box.
inline constexpr const char* kSupportAddress = "support@zodoze.org";

class FM_AboutRud : public QDialog {
public:
    explicit FM_AboutRud(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* addressBox_ = nullptr;
};
