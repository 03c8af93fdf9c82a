/*
 * Keeps a list of items and a current index, and makes radio buttons follow them. A button's id in
 * the QButtonGroup is its item's position, so id and index are one number. Clicks arrive through
 * ButtonToggled, changes from code through SetItemIndex; FSetting mutes ButtonToggled meanwhile,
 * so one change emits Click at most once.
 */
#include "platform/TRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), FGroup(new QButtonGroup(this)), FLayout(new QGridLayout(this))
{
    FGroup->setExclusive(true);
    connect(FGroup, &QButtonGroup::idToggled, this, &TRadioGroup::ButtonToggled);
}

QRadioButton* TRadioGroup::Button(int index) const
{
    return qobject_cast<QRadioButton*>(FGroup->button(index));
}

void TRadioGroup::SetItems(const QStringList& items)
{
    FSetting = true;
    const QList<QAbstractButton*> old = FGroup->buttons();
    // Pointers got earlier from Button() dangle after this loop.
    for (QAbstractButton* b : old) {
        FGroup->removeButton(b);
        delete b;
    }
    FItems = items;
    for (int i = 0; i < FItems.size(); ++i) {
        auto* b = new QRadioButton(FItems.at(i), this);
        FGroup->addButton(b, i);
    }
    // Index 4 becomes 2 when three items remain, and -1 when none do.
    FItemIndex = qMin(FItemIndex, int(FItems.size()) - 1);
    if (FItemIndex >= 0)
        FGroup->button(FItemIndex)->setChecked(true);
    FSetting = false;
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index)
{
    index = qBound(-1, index, int(FItems.size()) - 1);
    if (index == FItemIndex)
        return;
    FSetting = true;
    if (index < 0) {
        // An exclusive group does not let its checked button be unchecked.
        FGroup->setExclusive(false);
        if (QAbstractButton* b = FGroup->checkedButton())
            b->setChecked(false);
        FGroup->setExclusive(true);
    } else {
        FGroup->button(index)->setChecked(true);
    }
    // Stored before Click, so handlers read the new index.
    FItemIndex = index;
    FSetting = false;
    if (index >= 0)
        emit Click();
}

void TRadioGroup::SetColumns(int columns)
{
    columns = qMax(1, columns);
    if (columns == FColumns)
        return;
    FColumns = columns;
    ArrangeButtons();
}

// Items run down the columns: the first column holds the first ceil(count / columns) items.
void TRadioGroup::ArrangeButtons()
{
    for (QAbstractButton* b : FGroup->buttons())
        FLayout->removeWidget(b);
    for (int c = 0; c < FLayout->columnCount(); ++c)
        FLayout->setColumnStretch(c, 0);
    const int count = int(FItems.size());
    // Rounded up: 7 items in 3 columns give 3 rows, and item 4 lands in row 1, column 1.
    const int perColumn = qMax(1, (count + FColumns - 1) / FColumns);
    for (int i = 0; i < count; ++i)
        FLayout->addWidget(FGroup->button(i), i % perColumn, i / perColumn);
    for (int c = 0; c < FColumns; ++c)
        FLayout->setColumnStretch(c, 1);
}

void TRadioGroup::ButtonToggled(int id, bool checked)
{
    if (FSetting || !checked || id == FItemIndex)
        return;
    FItemIndex = id;
    emit Click();
}
