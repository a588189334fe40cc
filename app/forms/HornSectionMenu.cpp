/*
 * Builds a popup menu whose items share one handler: it adds a section of the item's kind, then
 * tells the caller, then has the drawing redone.
 */
#include "HornSectionMenu.h"

#include "core/UiServices.h"

#include <QMenu>

namespace {

void AddSectionItem(QMenu* menu, const char* name, const QString& caption, HornSectionKind kind,
                    const std::function<void(HornSectionKind)>& added)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    QObject::connect(item, &QAction::triggered, menu, [kind, added] {
        // A result of 0 ends the handler here, so neither the callback nor the redraw runs.
        if (AddHornSection(kind) == 0)
            return;
        if (added)
            added(kind);
        Ui().RefreshCurrentGraphic();
    });
}

}  // namespace

QMenu* NewHornSectionMenu(QWidget* parent, std::function<void(HornSectionKind)> added)
{
    auto* menu = new QMenu(QStringLiteral("HornSectPopUp"), parent);
    menu->setObjectName(QStringLiteral("ME_HornSectPopUp"));
    AddSectionItem(menu, "ME_AddHorizontalSection", QStringLiteral("Horizontal horn section"),
                   HornSectionKind::Horizontal, added);
    AddSectionItem(menu, "ME_AddVerticalSection", QStringLiteral("Vertical horn section"),
                   HornSectionKind::Vertical, added);
    // Last means the item added just before, the vertical one; an item appended above this line
    // would be disabled in its place.
    menu->actions().last()->setEnabled(false);
    return menu;
}
