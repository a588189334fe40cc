#include "FM_HelpBladProf.h"

#include "FormTools.h"

#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/PictureChoices.h"
#include "graphics/pictures/PreparedPictures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

const QSize kBoxSize(210, 100);

// Grid places (row, column) of the pictures 0 to 7: the user-defined
// profile (6) in the middle of the last row, the mixed one (7) before it,
// the buttons after it.
struct Place {
    int row;
    int column;
};
constexpr Place kPlaces[kProfilePictureCount] = {
    {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 0},
};

}  // namespace

FM_HelpBladProf::FM_HelpBladProf(Long profile, bool inlandRules, QWidget* parent)
    : PictureChooser(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FM_HelpBladProf"));
    setWindowTitle(QStringLiteral("Blade Profiles"));

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const int framed = PictureOfProfile(profile);
    for (int i = 0; i < kProfilePictureCount; ++i) {
        PictureChoice* picture = AddPicture(pictures::PictureKind::BladeProfile,
                                            pictures::ProfilePictureIndex(ProfileOfPicture(i)),
                                            ProfilePictureCaption(i, inlandRules), kBoxSize, this);
        grid->addWidget(picture, kPlaces[i].row, kPlaces[i].column);
    }
    // The inland rules offer no mixed profiles.
    Picture(kMixedProfilePicture)->setVisible(!inlandRules);
    if (framed >= 0)
        Frame(framed);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    AddButtons(buttons);
    buttons->addStretch(1);
    grid->addLayout(buttons, 2, 2, Qt::AlignCenter);

    adjustSize();
    CenterForm(this);
}

Long FM_HelpBladProf::ChosenProfile() const
{
    return ProfileOfPicture(SelPicture());
}

bool ChooseProfileByPicture(QComboBox* list, QWidget* parent)
{
    const QVariant profile = GetItemData(list);
    FM_HelpBladProf chooser(profile.isValid() ? Long(profile.toInt()) : 0, IsInlandRules != kFalse, parent);
    if (chooser.exec() != QDialog::Accepted)
        return false;
    // The caller stores the choice: the list's own handler stays quiet.
    const Boolean saved = BeginUpdating(IsFillingControls);
    SelectItemData(list, chooser.ChosenProfile());
    IsFillingControls = saved;
    return true;
}
