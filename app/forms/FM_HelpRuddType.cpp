#include "FM_HelpRuddType.h"

#include "FormTools.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/PictureChoices.h"
#include "graphics/pictures/PreparedPictures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A column of the two rows: types 4 and 7, shown with the propeller ahead
// of the rudder, take two.
constexpr int kColumnWidth = 150;
constexpr int kBoxHeight = 220;

// Grid places (row, column, columns spanned) of the pictures 0 to 10: types
// 1 to 6 above, "6 bis" and types 7 to 10 below, each wide picture above or
// below two narrow ones.
struct TypePlace {
    int row;
    int column;
    int span;
};
constexpr TypePlace kTypePlaces[kRudderTypePictureCount] = {
    {0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 2}, {0, 5, 1}, {0, 6, 1},  // types 1 to 6
    {1, 1, 2}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1},                         // types 7 to 10
    {1, 0, 1},                                                          // "6 bis"
};
constexpr int kColumns = 7;
// The dialog opens narrower than the rows.
constexpr int kOpenColumns = 5;

}  // namespace

FM_HelpRuddType::FM_HelpRuddType(int listIndex, QWidget* parent)
    : PictureChooser(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FM_HelpRuddType"));
    setWindowTitle(QStringLiteral("Rudder Types"));

    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setSpacing(0);
    const int framed = RudderTypePictureOfListIndex(listIndex);
    for (int i = 0; i < kRudderTypePictureCount; ++i) {
        const TypePlace place = kTypePlaces[i];
        const Long type = codes::RudderTypeCode(ListIndexOfRudderTypePicture(i));
        PictureChoice* picture = AddPicture(pictures::PictureKind::RudderType, pictures::RudderTypePictureIndex(type),
                                            RudderTypePictureCaption(i),
                                            QSize(place.span * kColumnWidth, kBoxHeight), rows);
        grid->addWidget(picture, place.row, place.column, 1, place.span, Qt::AlignLeft | Qt::AlignTop);
    }
    if (framed >= 0)
        Frame(framed);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("HScroll1"));
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    AddButtons(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    // The two rows show whole; the dialog opens about five columns wide.
    scroll->setMinimumHeight(rows->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height() +
                             2 * scroll->frameWidth());
    resize(kOpenColumns * rows->sizeHint().width() / kColumns, sizeHint().height());
    CenterForm(this);
}

int FM_HelpRuddType::ChosenListIndex() const
{
    return ListIndexOfRudderTypePicture(SelPicture());
}

bool ChooseRudderTypeByPicture(QComboBox* list, QWidget* parent)
{
    FM_HelpRuddType chooser(list->currentIndex(), parent);
    if (chooser.exec() != QDialog::Accepted)
        return false;
    // The caller stores the choice: the list's own handler stays quiet.
    const Boolean saved = BeginUpdating(IsFillingControls);
    SetListIndex(list, chooser.ChosenListIndex());
    IsFillingControls = saved;
    return true;
}
