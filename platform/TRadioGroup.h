#pragma once
// Radio group in the manner of the forms library the program was designed with: a captioned
// box of radio buttons laid out in columns, with an item index that, when set from code to a
// different item, checks that item and runs the click handler as a user's click would.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    // Replaces the items; the item index is kept (lowered to the last item when the list got
    // shorter) and no Click() is emitted.
    void SetItems(const QStringList& items);
    QStringList Items() const { return FItems; }

    int ItemIndex() const { return FItemIndex; }   // -1: none
    // A different index (clamped to -1 ... last item) checks that item and emits Click() when
    // it is an item; -1 unchecks all. The same index does nothing.
    void SetItemIndex(int index);

    int Columns() const { return FColumns; }
    void SetColumns(int columns);   // at least 1

    QRadioButton* Button(int index) const;

signals:
    // An item became checked, by the user or by SetItemIndex().
    void Click();

private:
    void ArrangeButtons();
    void ButtonToggled(int id, bool checked);

    QStringList FItems;
    int FItemIndex = -1;
    int FColumns = 1;
    bool FSetting = false;
    QButtonGroup* FGroup;
    QGridLayout* FLayout;
};
