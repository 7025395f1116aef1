/*
 * Builds a fresh QMenu from the items at each opening, waits in exec until it closes, and only
 * then dispatches the chosen item's click.
 */
#include "platform/toolkit/popup_menu.h"

#include "platform/toolkit/application.h"

#include <QAction>
#include <QMenu>

TMenuItem* TPopupMenu::Add(const QString& caption) {
    items_.push_back(std::make_unique<TMenuItem>(caption));
    // The menu keeps ownership; the pointer stays valid as items_ grows, because only the
    // unique_ptrs move.
    return items_.back().get();
}

void TPopupMenu::Popup(const QPoint& globalPosition) {
    QMenu menu;
    for (const auto& item : items_) {
        if (item->IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(item->Caption);
        action->setData(QVariant::fromValue(static_cast<void*>(item.get())));
    }
    const QAction* chosen = menu.exec(globalPosition);
    // Null when the menu was closed without a choice.
    if (!chosen)
        return;
    auto* item = static_cast<TMenuItem*>(chosen->data().value<void*>());
    if (item->OnClick && Application)
        Application->Dispatch(item->OnClick);
}
