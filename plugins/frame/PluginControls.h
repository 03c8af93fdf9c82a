#pragma once
// Small builders of the plug-in windows' controls, shared by the plug-ins: a control is a child
// with the objectName of its field and the geometry of the window's design.
#include "shared/NumEditX.h"

#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

inline QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, const QRect& r)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(r);
    return label;
}

inline TNumEditX* NewEdit(QWidget* parent, const char* name, const QRect& r)
{
    auto* edit = new TNumEditX(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(r);
    return edit;
}

// The columns of a window's rows of inputs: x and width of the caption, the edit and the unit.
// Row builds one row: the edit at y, 22 high; the caption and (where the field has one) the unit
// 2 pixels lower, 20 high, level with the edit's text.
struct TInputColumns {
    int captionX, captionWidth, editX, editWidth, unitX, unitWidth;

    void Row(QWidget* parent, int y, QLabel*& caption, const char* captionName, const QString& captionText,
             TNumEditX*& edit, const char* editName, QLabel** unit = nullptr, const char* unitName = nullptr,
             const QString& unitText = QString()) const
    {
        caption = NewLabel(parent, captionName, captionText, QRect(captionX, y + 2, captionWidth, 20));
        edit = NewEdit(parent, editName, QRect(editX, y, editWidth, 22));
        if (unit != nullptr)
            *unit = NewLabel(parent, unitName, unitText, QRect(unitX, y + 2, unitWidth, 20));
    }
};

inline QGroupBox* NewGroup(QWidget* parent, const char* name, const QRect& r)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(r);
    return group;
}

// A flat button showing a 16 x 16 glyph.
inline QToolButton* NewSpeedButton(QWidget* parent, const char* name, const QString& hint, const QRect& r)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(r);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

inline void SetGlyph(QToolButton* button, const QImage& glyph)
{
    button->setIcon(QIcon(QPixmap::fromImage(glyph)));
    button->setIconSize(QSize(16, 16));
}
