/*
 * Builds and runs the about dialog, whose widgets are placed by fixed geometry instead of layouts.
 * The constructor creates them, and FormCreate then fills in the version and the links. Showing
 * the window loads the language texts and lets PlaceTextLines and PlaceButtons fit labels, memo,
 * buttons and window height to what the texts need. Four toggle buttons share one pane through
 * TextButtonClick, which keeps at most one of them down and loads its document. Language,
 * translation and the update check come from the main window through _Spirex.
 */
#include "app/_AboutWnd.h"

#include "app/_main.h"
#include "app/_main_forms.h"
#include "engine/_const.h"
#include "platform/ResourceModule.h"
#include "shared/GettingFileVersion.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

// The addresses are build settings (SPIREX_WEB_SITE_EN ... SPIREX_CONTACT_EMAIL_RU).

TAboutWnd* AboutWnd = nullptr;

namespace {

// The window's own picture: a few turns of copper wire on a former.
QPixmap CoilPicture(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 96.0;
    p.scale(s, s);
    QLinearGradient former(0, 30, 0, 66);
    former.setColorAt(0, QColor(235, 235, 228));
    former.setColorAt(0.5, QColor(200, 200, 190));
    former.setColorAt(1, QColor(150, 150, 140));
    p.setPen(QPen(QColor(110, 110, 100), 1));
    p.setBrush(former);
    p.drawRoundedRect(QRectF(6, 32, 84, 32), 4, 4);
    p.setBrush(Qt::NoBrush);
    const QColor copper(184, 98, 36);
    for (int i = 0; i < 7; ++i) {
        const qreal x = 14 + i * 10.5;
        QPainterPath turn;
        turn.moveTo(x, 26);
        turn.cubicTo(x + 6, 26, x + 9, 70, x + 4, 70);
        p.setPen(QPen(copper.darker(130), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(turn);
        p.setPen(QPen(copper.lighter(135), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(turn);
    }
    // The leads join the ends of the winding: the first turn starts at (14, 26), and the last ends
    // at x 77 + 4 = 81, y 70. A change to the spacing or number of turns has to move the second
    // lead too.
    p.setPen(QPen(copper.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 26), QPointF(6, 14));
    p.drawLine(QPointF(81.5, 70), QPointF(90, 84));
    return pm;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, bool toggle)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setCheckable(toggle);
    // Qt makes push buttons in a dialog auto-default, so the focused one would take over the Enter
    // key; with it off, Enter stays with the button the constructor sets as default.
    b->setAutoDefault(false);
    return b;
}

// The three text lines under the version, and the memo's top below them.
constexpr int TextLineHeight = 18;
constexpr int MemoTop = 134;

QLabel* NewLabel(QWidget* parent, const char* name, const QRect& place, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    return l;
}

} // namespace

TWebLabel::TWebLabel(QWidget* parent)
    : QLabel(parent)
{
    // SetLink escapes its text in both states, so the label must not fall back to Qt's automatic
    // format, which could show an escaped ampersand as its entity.
    setTextFormat(Qt::RichText);
}

void TWebLabel::SetLink(const QString& text, bool active)
{
    FActive = active;
    setText(active ? QStringLiteral("<span style=\"color:#0645ad; text-decoration:underline\">%1</span>")
                         .arg(text.toHtmlEscaped())
                   : text.toHtmlEscaped());
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Qt keeps sending the mouse to the label it was pressed on, so the release can arrive from
// outside; the rect test lets the user cancel a click by dragging off the label.
void TWebLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // An inactive label is plain text: its clicks are the window's.
    if (FActive && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit Clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

// The order matters: the pane is created after the memo and the links so that it stacks above
// them, the buttons come before the first PlaceButtons, and FormCreate runs last because it writes
// to widgets made here.
TAboutWnd::TAboutWnd(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutWnd"));
    setWindowTitle(Translate(QStringLiteral("About")));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(540, 430);

    Image1 = NewLabel(this, "Image1", QRect(16, 16, 96, 96));
    Image1->setPixmap(CoilPicture(96));

    sLabelFX1 = NewLabel(this, "sLabelFX1", QRect(128, 14, 396, 34));
    QFont title = font();
    title.setPointSizeF(title.pointSizeF() * 1.8);
    title.setBold(true);
    sLabelFX1->setFont(title);
    sLabel6 = NewLabel(this, "sLabel6", QRect(128, 50, 396, 18));
    sLabel2 = NewLabel(this, "sLabel2", QRect(128, 70, 396, TextLineHeight));
    sLabel4 = NewLabel(this, "sLabel4", QRect(128, 88, 396, TextLineHeight));
    sLabel5 = NewLabel(this, "sLabel5", QRect(128, 106, 396, TextLineHeight));
    for (QLabel* l : {sLabel2, sLabel4, sLabel5})
        l->setWordWrap(true);

    sMemo1 = new QPlainTextEdit(this);
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    sMemo1->setGeometry(16, MemoTop, 508, 136);

    sLabel3 = NewLabel(this, "sLabel3", QRect(16, 282, 60, 18), Translate(QStringLiteral("E-mail:")));
    sWebLabel2 = new TWebLabel(this);
    sWebLabel2->setObjectName(QStringLiteral("sWebLabel2"));
    sWebLabel2->setGeometry(80, 282, 444, 18);
    sWebLabel1 = new TWebLabel(this);
    sWebLabel1->setObjectName(QStringLiteral("sWebLabel1"));
    sWebLabel1->setGeometry(16, 304, 508, 18);
    sLabel1 = NewLabel(this, "sLabel1", QRect(16, 332, 508, 18), Translate(QStringLiteral("Copyright \u00A9")) + QLatin1Char(' '));

    // The pane lies over the memo and the links while a text button is down.
    sRichEdit1 = new QTextEdit(this);
    sRichEdit1->setObjectName(QStringLiteral("sRichEdit1"));
    sRichEdit1->setReadOnly(true);
    sRichEdit1->setGeometry(16, MemoTop, 508, 236);
    sRichEdit1->hide();
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copyselectedtoclipboard1 = PopupMenu1->addAction(QStringLiteral("Copy selected to clipboard"));
    Copyselectedtoclipboard1->setObjectName(QStringLiteral("Copyselectedtoclipboard1"));
    // The custom policy replaces the editor's built-in menu, so a right click opens PopupMenu1 or
    // nothing. For a scroll area Qt gives the position in viewport coordinates, hence the mapping
    // through the viewport.
    sRichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sRichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (FPopupEnabled)
            PopupMenu1->popup(sRichEdit1->viewport()->mapToGlobal(pos));
    });
    connect(sRichEdit1, &QTextEdit::selectionChanged, this, [this] { sRichEdit1SelectionChange(); });
    connect(Copyselectedtoclipboard1, &QAction::triggered, this, [this] { Copyselectedtoclipboard1Click(); });

    sBitBtn3 = NewButton(this, "sBitBtn3", Translate(QStringLiteral("Check for update")), false);
    sBitBtn4 = NewButton(this, "sBitBtn4", Translate(QStringLiteral("Translation")), true);
    sBitBtn1 = NewButton(this, "sBitBtn1", Translate(QStringLiteral("Thanks")), true);
    sBitBtn2 = NewButton(this, "sBitBtn2", Translate(QStringLiteral("Conditions for use")), true);
    sBitBtn5 = NewButton(this, "sBitBtn5", Translate(QStringLiteral("Donate")), true);
    sBitBtn3->setDefault(true);
    // Set after the last button: from now on changeEvent may call PlaceButtons, which reads all
    // five button pointers, and these have no initial value.
    FButtonsMade = true;
    PlaceButtons();
    connect(sBitBtn1, &QPushButton::clicked, this, [this] { sBitBtn1Click(); });
    connect(sBitBtn2, &QPushButton::clicked, this, [this] { sBitBtn2Click(); });
    connect(sBitBtn3, &QPushButton::clicked, this, [this] { sBitBtn3Click(); });
    connect(sBitBtn4, &QPushButton::clicked, this, [this] { sBitBtn4Click(); });
    connect(sBitBtn5, &QPushButton::clicked, this, [this] { sBitBtn5Click(); });
    connect(sWebLabel1, &TWebLabel::Clicked, this, [this] { sWebLabel1Click(); });
    connect(sWebLabel2, &TWebLabel::Clicked, this, [this] { sWebLabel2Click(); });

    FormCreate();
}

bool TAboutWnd::Russian() const
{
    return _Spirex && forms::IsRussian(*_Spirex);
}

QString TAboutWnd::Translate(const QString& english) const
{
    return _Spirex ? _Spirex->TranslateText(english) : english;
}

QString TAboutWnd::WebAddress() const
{
    return QStringLiteral("%1").arg(Russian() ? SPIREX_WEB_SITE_RU : SPIREX_WEB_SITE_EN).trimmed();
}

QString TAboutWnd::MailAddress() const
{
    return QStringLiteral("%1").arg(Russian() ? SPIREX_CONTACT_EMAIL_RU : SPIREX_CONTACT_EMAIL_EN).trimmed();
}

void TAboutWnd::FormCreate()
{
    setWindowIcon(QApplication::windowIcon());

    // The program's own file has four parts; a shorter version shows the parts it has.
    const QStringList parts = GetFileVersionString(QCoreApplication::applicationFilePath())
                                  .split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // With the parts 1, 2, 3 and 4 the title ends in v1.2 and the line below shows all four; mid
    // copes with fewer. When no version can be read the title is the bare name.
    sLabelFX1->setText(parts.isEmpty() ? QStringLiteral("Spirex")
                                       : QStringLiteral("Spirex v") + parts.mid(0, 2).join(QLatin1Char('.')));
    sLabel6->setText(Translate(QStringLiteral("File version:")) + QStringLiteral("  ") + parts.mid(0, 4).join(QLatin1Char('.')));

    // An address the build leaves empty is shown as a plain dash and opens nothing.
    const QString web = WebAddress();
    const QString mail = MailAddress();
    sWebLabel1->SetLink(web.isEmpty() ? QStringLiteral("\u2014") : web, !web.isEmpty());
    sWebLabel2->SetLink(mail.isEmpty() ? QStringLiteral("\u2014") : mail, !mail.isEmpty());
}

void TAboutWnd::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, for example on restoring a minimized
    // window, and needs no new texts.
    if (!event->spontaneous()) {
        FormShow();
        PlaceButtons();
    }
    QDialog::showEvent(event);
}

void TAboutWnd::changeEvent(QEvent* event)
{
    if (FButtonsMade && (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange))
        PlaceButtons();
    QDialog::changeEvent(event);
}

// Each button is as wide as its caption needs with the current font and skin; a row that would
// pass the window's right margin goes on below, and the window grows to hold it.
void TAboutWnd::PlaceButtons()
{
    // A row has 508 pixels, from 16 to 524. When the five buttons fit in one row of height 30, the
    // window is 386 + 30 + 14 = 430 high, the size the constructor sets.
    constexpr int Left = 16, Right = 524, Top = 386, Gap = 7, MinWidth = 80, MinHeight = 30, Bottom = 14;
    int x = Left, y = Top, rowHeight = MinHeight;
    for (QPushButton* b : {sBitBtn3, sBitBtn4, sBitBtn1, sBitBtn2, sBitBtn5}) {
        const QSize hint = b->sizeHint();
        const int w = qBound(MinWidth, hint.width(), Right - Left);
        const int h = qMax(MinHeight, hint.height());
        // Testing x against Left keeps the first button of a row from wrapping, which would leave
        // an empty row. With widths of 100 the fifth button would run from 444 to 544, past 524,
        // so it moves to 16 at y 386 + 30 + 7 = 423 and the window becomes 467 high.
        if (x > Left && x + w > Right) {
            x = Left;
            y += rowHeight + Gap;
            rowHeight = MinHeight;
        }
        b->setGeometry(x, y, w, h);
        rowHeight = qMax(rowHeight, h);
        x += w + Gap;
    }
    setFixedSize(540, y + rowHeight + Bottom);
}

void TAboutWnd::FormShow()
{
    sLabel1->setText(sLabel1->text() + QStringLiteral("2015"));

    const bool ru = Russian();
    sLabel2->setText(LoadLanguageString(ru ? 2100 : 2097));
    sLabel4->setText(LoadLanguageString(ru ? 2101 : 2098));
    sLabel5->setText(LoadLanguageString(ru ? 2102 : 2099));
    // Cleared first, since the appends below would otherwise stack up with each showing; the empty
    // paragraph puts a blank line after the first text.
    sMemo1->clear();
    sMemo1->appendPlainText(LoadLanguageString(ru ? 2083 : 2088));
    sMemo1->appendPlainText(QString());
    sMemo1->appendPlainText(LoadLanguageString(ru ? 2084 : 2089));
    sMemo1->appendPlainText(LoadLanguageString(ru ? 2085 : 2090));
    PlaceTextLines();

    Copyselectedtoclipboard1->setText(Translate(QStringLiteral("Copy selected to clipboard")));
}

void TAboutWnd::PlaceTextLines()
{
    // A line longer than its label wraps: each line takes the height its text needs at the
    // window's font, and the memo and the pane below give way.
    int y = sLabel2->y();
    for (QLabel* l : {sLabel2, sLabel4, sLabel5}) {
        // The stack starts at sLabel2, which keeps its y, and the heights are measured afresh, so
        // a repeated call gives the same places and shorter texts move the lines back up.
        const int h = qMax(TextLineHeight, l->heightForWidth(l->width()));
        l->setGeometry(l->x(), y, l->width(), h);
        y += h;
    }
    // Three single lines end at 70 + 3 * 18 = 124, and the top stays at 134. If sLabel2 needs 36
    // pixels they end at 142 and the top moves to 148.
    const int top = qMax(MemoTop, y + 6);
    for (QWidget* below : {static_cast<QWidget*>(sMemo1), static_cast<QWidget*>(sRichEdit1)}) {
        // The bottom edge stays put. QRect::bottom is the last pixel inside, hence the + 1 below:
        // a memo ending at 269 with its top at 148 is 122 high.
        const int bottom = below->geometry().bottom();
        below->setGeometry(below->x(), top, below->width(), bottom - top + 1);
    }

    // The e-mail address follows its caption, however long the translation.
    const int mailLeft = qMax(sWebLabel2->x(), sLabel3->x() + sLabel3->sizeHint().width() + 4);
    // With 4 pixels between them, a caption 100 wide moves the address from 80 to 120 and cuts its
    // width from 444 to 404; its right edge stays at 524.
    sLabel3->resize(mailLeft - 4 - sLabel3->x(), sLabel3->height());
    sWebLabel2->setGeometry(mailLeft, sWebLabel2->y(), sWebLabel2->geometry().right() + 1 - mailLeft, sWebLabel2->height());
}

void TAboutWnd::TextButtonClick(QPushButton* button, int document)
{
    // The click has already toggled the button: up now means it was down.
    if (!button->isChecked()) {
        sRichEdit1->hide();
        return;
    }
    // setChecked does not emit clicked, so releasing the others does not come back into this
    // method.
    for (QPushButton* other : {sBitBtn1, sBitBtn2, sBitBtn4, sBitBtn5})
        if (other != button)
            other->setChecked(false);
    // Off while the old document, with its selection, is being replaced; the call at the end sets
    // it again from the new state.
    FPopupEnabled = false;
    sRichEdit1->clear();
    const QString text = LoadResourceDocument(document);
    if (text.isEmpty())
        sRichEdit1->setPlainText(
            Translate(QStringLiteral("This text is missing: the resource module Spirex.rcc is not beside the program or lacks document %1."))
                .arg(document));
    else
        sRichEdit1->setHtml(text);
    sRichEdit1->show();
    sRichEdit1SelectionChange();
}

// Thanks and Donate have a document for Russian and one for other languages; documents 3 and 4
// serve all languages.
void TAboutWnd::sBitBtn1Click() { TextButtonClick(sBitBtn1, Russian() ? 1 : 2); }

void TAboutWnd::sBitBtn2Click() { TextButtonClick(sBitBtn2, 3); }

void TAboutWnd::sBitBtn4Click() { TextButtonClick(sBitBtn4, 4); }

void TAboutWnd::sBitBtn5Click() { TextButtonClick(sBitBtn5, Russian() ? 5 : 6); }

void TAboutWnd::sBitBtn3Click()
{
    if (!_Spirex)
        return;
    // Qt does not support exceptions leaving a slot through its event loop, so an error of the
    // check is shown here.
    try {
        _Spirex->Checkforupdate2Click();
    } catch (const std::exception& e) {
        ApplicationShowException(QString::fromUtf8(e.what()));
    }
}

void TAboutWnd::sWebLabel1Click()
{
    const QString web = WebAddress();
    if (!web.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(web));
}

void TAboutWnd::sWebLabel2Click()
{
    const QString mail = MailAddress();
    if (!mail.isEmpty())
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + mail));
}

// Runs on selection changes and once more after a document is loaded, when a different button may
// be down.
void TAboutWnd::sRichEdit1SelectionChange()
{
    FPopupEnabled = sBitBtn5->isChecked() && sRichEdit1->textCursor().hasSelection();
}

void TAboutWnd::Copyselectedtoclipboard1Click() { sRichEdit1->copy(); }

void TAboutWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the window's empty area closes it: clicks on its labels come here too.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        FormClick();
    QDialog::mouseReleaseEvent(event);
}

void TAboutWnd::FormClick() { close(); }
