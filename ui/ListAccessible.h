#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What assistive technology is told of a drop-down list: a combo box named by its label, whose
// value is the item it shows, with the open list as its child and an action that opens and
// closes it. On Linux Qt's own interface gives the shown item as the name too: a screen reader
// heard the race list called "Argon".
class ListAccessible : public QAccessibleWidget
{
public:
    explicit ListAccessible(QComboBox *list);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    QString localizedActionDescription(const QString &actionName) const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *list() const;
};
