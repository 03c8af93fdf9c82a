#pragma once
// The small animated window shown over the main window while a calculation runs longer than a
// second.
#include <QRegion>
#include <QTimer>
#include <QWidget>

// The animation of the wait window: a ring of dots with a bright head that runs around.
class TWaitAnimation : public QWidget {
    Q_OBJECT
public:
    explicit TWaitAnimation(QWidget* parent = nullptr);
    bool Animate() const { return FTimer.isActive(); }
    void SetAnimate(bool on);
    // Where the animation paints (every frame paints the same dots, in other shades).
    QRegion PaintedRegion() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF DotCentre(int i) const;

    QTimer FTimer;
    int FFrame = 0;
};

class TWaitForm : public QWidget {
    Q_OBJECT
public:
    explicit TWaitForm(QWidget* parent = nullptr);

    TWaitAnimation* JvGIFAnimator1;

    void FormCreate();

protected:
    void showEvent(QShowEvent* event) override;
};

// Shapes the window to the union of its visible children.
void MakeWaitRegion(TWaitForm* form);

extern TWaitForm* WaitForm;
