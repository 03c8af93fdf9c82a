#include "freqcalc/Form1.h"

#include "freqcalc/NumberText.h"
#include "shared/AppIcon.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <numbers>

void TClickLabel::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click)
        emit clicked();
}

namespace {

// The layout is designed in twips; 15 twips make a pixel at 96 dpi.
constexpr int px(int twips) { return twips / 15; }

QFont makeFont(const char* family, qreal points, bool bold, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

template <class T>
T* place(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* w = new T(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->move(px(left), px(top));
    return w;
}

QLineEdit* textBox(QWidget* parent, const char* name, const QString& text, int left, int top,
                   int width, int height)
{
    auto* w = new QLineEdit(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(px(left), px(top), px(width), px(height));
    return w;
}

// Frames around the input groups, as line segments in twips (x1, y1, x2, y2).
struct Segment { int x1, y1, x2, y2; };
constexpr Segment kLines[18] = {
    // D, n and d with separators between the rows
    {60, 240, 2235, 240}, {60, 2580, 2235, 2580}, {60, 240, 60, 2580}, {2235, 240, 2235, 2580},
    {60, 960, 2235, 960}, {60, 1800, 2235, 1800},
    // C
    {2250, 2040, 4560, 2040}, {2250, 2580, 4560, 2580}, {2250, 2040, 2250, 2580}, {4560, 2040, 4560, 2580},
    // L
    {60, 2670, 4560, 2670}, {60, 3480, 4560, 3480}, {60, 2670, 60, 3480}, {4560, 2670, 4560, 3480},
    // f
    {60, 3630, 4560, 3630}, {60, 4440, 4560, 4440}, {60, 3630, 60, 4440}, {4560, 3630, 4560, 4440},
};

// Least room between a caption and the frame around it.
constexpr int kClearance = 3;

QFont inductanceFont() { return makeFont("MS Sans Serif", 13.5, true); }
QFont frequencyFont() { return makeFont("Verdana", 20.25, true); }

// The largest size, up to the font's own, at which `text` takes `width` pixels at most: the
// fonts found here run wider than those the window was drawn for.
QFont fitted(QFont font, const QString& text, qreal width)
{
    constexpr qreal smallest = 6;
    while (font.pointSizeF() > smallest && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.25));
    return font;
}

// Room for the text inside a text box: its contents, less the box's own margin of 2 pixels on
// each side and a pixel for the caret.
qreal textRoom(const QLineEdit* box)
{
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    const QMargins m = box->textMargins();
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).width() - m.left() - m.right()
           - 2 * 2 - 1;
}

// A result is shown whole: the box's font shrinks as far as the number needs (an empty box
// gets its own font back, for what the user types next).
void showResult(QLineEdit* box, const QFont& font, const QString& text)
{
    box->setFont(fitted(font, text, textRoom(box)));
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("freqbox"));
    setWindowIcon(SpirexIcon());
    // Fixed tool window with a small title bar, no minimise or maximise box, not in the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Qt does not let tool windows end the program; this one is the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(px(4680), px(5010));
    setFont(makeFont("MS Sans Serif", 12, true));

    Label1 = place<QLabel>(this, "Label1", QStringLiteral("D"), 120, 360);
    T1 = textBox(this, "T1", QStringLiteral(" "), 600, 360, 855, 405);
    T1->setFont(makeFont("Verdana", 9.75, true));
    Label5 = place<TClickLabel>(this, "Label5", QStringLiteral("см"), 1680, 360);

    Label2 = place<QLabel>(this, "Label2", QStringLiteral("n"), 120, 1200);
    T2 = textBox(this, "T2", QStringLiteral(" "), 600, 1200, 855, 405);
    T2->setFont(makeFont("Verdana", 11.25, true));
    Label6 = place<TClickLabel>(this, "Label6", QStringLiteral("кл-в витк."), 1680, 1200);
    Label6->setFont(makeFont("Verdana", 8.25, false));
    // Narrow enough to stay inside its frame: the two words go on two lines.
    Label6->setWordWrap(true);

    Label3 = place<QLabel>(this, "Label3", QStringLiteral("d"), 120, 2040);
    T3 = textBox(this, "T3", QStringLiteral(" "), 600, 2040, 855, 405);
    T3->setFont(makeFont("Verdana", 9.75, true));
    Label7 = place<TClickLabel>(this, "Label7", QStringLiteral("мм"), 1680, 2040);

    Label4 = place<QLabel>(this, "Label4", QStringLiteral("L"), 120, 2880);
    T5 = textBox(this, "T5", QString(), 600, 2760, 2535, 615);
    T5->setFont(inductanceFont());
    Label8 = place<TClickLabel>(this, "Label8", QStringLiteral("мкГн"), 3480, 2880);

    Label12 = place<QLabel>(this, "Label12", QStringLiteral("C"), 2280, 2160);
    Text2 = textBox(this, "Text2", QStringLiteral(" "), 2520, 2160, 735, 420);
    Label10 = place<TClickLabel>(this, "Label10", QStringLiteral("пФ"), 3600, 2280);

    Label11 = place<QLabel>(this, "Label11", QStringLiteral("f"), 120, 3840);
    Label11->setFont(makeFont("Verdana", 14.25, false, true));
    Text1 = textBox(this, "Text1", QStringLiteral("  "), 600, 3720, 2535, 615);
    Text1->setFont(frequencyFont());
    Label9 = place<QLabel>(this, "Label9", QStringLiteral("Мгц"), 3480, 3840);

    baton1 = new QPushButton(QStringLiteral("Вычисляем"), this);
    baton1->setObjectName(QStringLiteral("baton1"));
    baton1->setGeometry(px(2400), px(360), px(1575), px(1575));
    baton1->setBackgroundRole(QPalette::Button);

    // Labels size themselves to their text and font.
    for (QLabel* l : findChildren<QLabel*>())
        l->adjustSize();
    Label6->setGeometry(px(1680), px(1200), px(540), px(405));
    // "C" stands in the narrow gap between its frame and its box; centred there, it touches
    // neither.
    Label12->setGeometry(px(2250) + 1, Text2->y(), Text2->x() - px(2250) - 1, Text2->height());
    Label12->setAlignment(Qt::AlignCenter);
    Label12->setFont(fitted(font(), Label12->text(), Label12->width() - 2 * kClearance));
    // The caption keeps clear of the button's edges.
    baton1->setFont(fitted(font(), baton1->text(), baton1->width() - 2 * kClearance - 8));

    for (int i = 0; i < 18; ++i) {
        const Segment& s = kLines[i];
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        line->setFrameShape(s.y1 == s.y2 ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        line->setGeometry(px(s.x1), px(s.y1), px(s.x2 - s.x1) + 1, px(s.y2 - s.y1) + 1);
        line->lower();   // drawn lines lie beneath the controls
        Lines[i] = line;
    }

    connect(baton1, &QPushButton::clicked, this, &Form1::baton1_Click);
    connect(Label5, &TClickLabel::clicked, this, &Form1::Label5_Click);
    connect(Label6, &TClickLabel::clicked, this, &Form1::Label6_Click);
    connect(Label7, &TClickLabel::clicked, this, &Form1::Label7_Click);
    connect(Label8, &TClickLabel::clicked, this, &Form1::Label8_Click);
    connect(Label10, &TClickLabel::clicked, this, &Form1::Label10_Click);
}

namespace {

// A negative size, count, inductance or capacitance means nothing here: it counts as an empty box,
// so that no negative inductance and no frequency of a negative product is ever shown.
double inputValue(const QLineEdit* box)
{
    const double v = TextToNumber(box->text());
    return v > 0 ? v : 0.0;
}

} // namespace

void Form1::baton1_Click()
{
    const double D = inputValue(T1);
    const double d = inputValue(T3);
    const double n = inputValue(T2);

    // Wheeler's formula: D in cm, winding length n * d with d in mm, L in uH. Without a diameter
    // or a turns count it gives no inductance: the inductance box keeps what was typed or left
    // there, and that is used.
    double L = 0.0;
    const double q = 10 * d * n + 45 * D;
    if (q != 0 && D != 0 && n != 0) {
        L = (D * n * D * n) / q;
        if (!std::isfinite(L)) {
            // Inputs beyond a double's range: no inductance, and no stale frequency beside it.
            showResult(T5, inductanceFont(), QString());
            showResult(Text1, frequencyFont(), QString());
            return;
        }
        // Keep nine decimals, towards minus infinity. Past 2^53 / 1e9 a double has no decimals to
        // drop, and scaling could overflow, so such an L stays as it is.
        if (const double scaled = L * 1000000000.0; std::isfinite(scaled))
            L = std::floor(scaled) / 1000000000.0;
        showResult(T5, inductanceFont(), NumberToText(L));
    }
    if (L == 0)
        L = inputValue(T5);

    // Whatever gives no frequency (no capacitance, no inductance, a value beyond a double) empties
    // the frequency box: a frequency of other inputs must not stay beside these.
    const double product = inputValue(Text2) * L;
    if (!(product > 0) || !std::isfinite(product)) {
        showResult(Text1, frequencyFont(), QString());
        return;
    }
    showResult(Text1, frequencyFont(), NumberToText(1000 / (2 * std::numbers::pi * std::sqrt(product))));
}

void Form1::Label5_Click() { T1->setText(QStringLiteral("0.5")); }
void Form1::Label6_Click() { T2->setText(QStringLiteral("4")); }
void Form1::Label7_Click() { T3->setText(QStringLiteral("0.5")); }
void Form1::Label8_Click() { showResult(T5, inductanceFont(), QStringLiteral("0.1")); }
void Form1::Label10_Click() { Text2->setText(QStringLiteral("10")); }
