#pragma once
// A collapsible side bar: a header that expands and collapses the bar, and a column of items.
// The bar sizes its own height to its content; its parent places it and sets its width.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

class TXPBar : public QWidget {
    Q_OBJECT
public:
    explicit TXPBar(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

    // Appends an item and returns its position.
    int AddItem(const QString& caption);
    int ItemCount() const { return static_cast<int>(FItems.size()); }
    QString ItemCaption(int index) const;
    void SetItemCaption(int index, const QString& caption);
    bool ItemVisible(int index) const;
    void SetItemVisible(int index, bool visible);

    // The highlighted item, -1 for none; the owner decides which item is the selected one.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);

    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool collapsed);

    QFont ItemFont() const { return FItemFont; }
    void SetItemFont(const QFont& font);
    QFont HeaderFont() const { return FHeaderFont; }
    void SetHeaderFont(const QFont& font);
    void SetBodyColor(const QColor& color);
    void SetGradientColors(const QColor& start, const QColor& end);

    // Height the bar needs for its header and, when expanded, its visible items.
    int ContentHeight() const;
    QRect HeaderRect() const;
    // Rectangle of an item in bar coordinates; empty when the item is not shown.
    QRect ItemRect(int index) const;
    // Where the header's caption and an item's caption are drawn (wrapped at word boundaries).
    QRect HeaderTextRect() const;
    QRect ItemTextRect(int index) const;

    QSize sizeHint() const override;

signals:
    void ItemClick(int index);
    void MouseDown();
    void MouseEnter();
    void MouseLeave();
    void AfterCollapsedChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Item {
        QString caption;
        bool visible = true;
    };
    int HeaderHeight() const;
    int ItemHeight(int index) const;
    // Rectangles of all items, empty for the hidden ones (all of them while collapsed).
    std::vector<QRect> ItemRects() const;
    static QRect TextRectOf(const QRect& item);
    int ChevronWidth() const;
    // -2 for the header, an item position, or -1 for nothing.
    int HitTest(const QPoint& pos) const;
    void FitHeight();

    QString FCaption;
    std::vector<Item> FItems;
    int FItemIndex = -1;
    int FHot = -1;
    int FPressed = -1;
    bool FCollapsed = false;
    QFont FItemFont;
    QFont FHeaderFont;
    QColor FBodyColor;
    QColor FGradientStart;
    QColor FGradientEnd;
};
