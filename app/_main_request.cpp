// The frame of a calculation request that the tabs share: block header, log colour, translated
// captions, the wait timer, starting the worker, and what the worker's report reads of the window.
#include "app/_main.h"
#include "app/_wait.h"
#include "engine/_coil_form.h"
#include "engine/_log_line.h"
#include "platform/TRadioGroup.h"
#include "platform/TRichEdit.h"
#include "shared/InsertBitmapToRichEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

// Fills the list with the heading lines of one result block; whatever the list held before is
// dropped. Each call uses up a block number: after Clearall1Click has set CalculateCount to 0, the
// next block is number 1. A tab index outside 0 to 2 yields the numbered rule line alone.
void T_Spirex::WriteResultHeader(QStringList& list)
{
    list.clear();
    ++CalculateCount;
    list << QString::number(CalculateCount) + LoadLanguageString(textid::BlockRule);
    switch (sPageControl1->currentIndex()) {
    case 0:
        list << TranslateText(QStringLiteral("Coil calculation"));
        list << QStringLiteral("\u2014 ") + sLabelFX4->text();
        list << LogLine(LineMark::Input, TranslateText(QStringLiteral("Coil inductance")),
                        InputNumber(d.Induct, InitMeasure.dwInductanceMultiplier), TranslateText(InitMeasure.ssInductanceMeasureUnit));
        break;
    case 1:
        list << TranslateText(QStringLiteral("Inductance calculation"));
        list << QStringLiteral("\u2014 ") + sLabelFX4->text();
        break;
    case 2: list << TranslateText(QStringLiteral("Contour calculation")); break;
    default: break;
    }
}

// The caret goes to the end of the log first, so that the colour applies to the text appended next
// and not to a passage the user has selected.
void T_Spirex::SetLogColor(const QColor& color)
{
    RichEdit1->SetSelStart(RichEdit1->document()->characterCount());
    RichEdit1->SetSelAttributesColor(color);
}

// The colour is set before the header is appended, because it acts on the text that follows. The
// coil picture needs both the caller's request and the pressed bSetImage button.
void T_Spirex::OpenResultBlock(bool withPicture)
{
    QStringList header;
    WriteResultHeader(header);
    SetLogColor(QColor(255, 0, 0));
    RichEdit1->AppendLines(header);
    if (withPicture && bSetImage->isChecked()) {
        RichEdit1->AppendLine(QStringLiteral("\r"));
        const QImage picture = Image1->pixmap().toImage();
        RichEdit1->SetSelStart(RichEdit1->document()->characterCount());
        PasteBitmapIntoRichEdit(RichEdit1, &picture);
        RichEdit1->AppendLine(QStringLiteral("\r"));
    }
}

// A null control passes through every cast as null and is left alone. Widgets that are no label,
// button or group box get the text as their window title.
void T_Spirex::SetLocalizedCaption(QWidget* control, int id)
{
    const QString text = TranslateText(LoadLanguageString(id));
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (control)
        control->setWindowTitle(text);
}

// Stopping the timer makes the tick a one-off for each run. A calculation that ends earlier stops
// it in GiveWindowBack, and the wait window never appears.
void T_Spirex::Timer1Timer()
{
    Timer1->stop();
    if (WaitForm) {
        WaitForm->show();
        WaitForm->JvGIFAnimator1->SetAnimate(true);
    }
}

// Gathers the report's texts and flags into a value before the worker is created, so they reflect
// the window at the start of the run.
TReportView T_Spirex::ReportView(const T_Spirex& w)
{
    TReportView v;
    for (int i = 0; i < w.sComboBox2->count(); ++i)
        v.insulationItems << w.sComboBox2->itemText(i);
    // The stored type, which a shown list shows: where the language hides the list it stands, so
    // a calculation in English keeps a type chosen in Russian.
    v.insulationText = w.sComboBox2->itemText(w.d.w_type);
    // The quality line names the material of the calculation: each tab has its own group.
    const TRadioGroup* g = w.sPageControl1->currentIndex() == 1 ? w.sRadioGroup7 : w.sRadioGroup6;
    if (g) {
        v.materialCaption = g->title();
        // With no button chosen the index is -1: materialSelected is false and materialItem keeps
        // its initial value.
        v.materialSelected = g->ItemIndex() >= 0 && g->ItemIndex() < g->Items().size();
        if (v.materialSelected)
            v.materialItem = g->Items().at(g->ItemIndex());
    }
    v.addResultDown = w.AddResultDown();
    return v;
}

// The panels are locked and FCalculating is set before the worker exists; GiveWindowBack undoes
// both.
void T_Spirex::StartCalculation(material mt, int wireType, int gParam)
{
    Timer1->start();
    sPanel1->setEnabled(false);
    sPanel2->setEnabled(false);
    sPanel5->setEnabled(false);
    // The erase would be undone by the report's record, which hands the old inputs back.
    onullinitialdata1->setEnabled(false);
    FCalculating = true;
    FWorker = new TThreadCalculate(false, d, InitMeasure, FormCoil, mt, wireType, gParam,
                                   sPageControl1->currentIndex(), this, ReportView(*this));
}

// Does nothing before a first worker exists. The worker is told to abandon its run before the
// inputs are unlocked.
void T_Spirex::AbandonCalculation()
{
    if (!FWorker)
        return;
    FWorker->Abandon();
    GiveWindowBack(false);
}

bool T_Spirex::AddResultDown() const { return tbAddResult->isChecked(); }

void T_Spirex::LogAddLine(const QString& line) { RichEdit1->AppendLine(line); }

void T_Spirex::LogScrollToEnd()
{
    // Only the view moves; the caret and the selection stay where they are.
    QScrollBar* bar = RichEdit1->verticalScrollBar();
    bar->setValue(bar->maximum());
}

// The flag changes only the order: the wait window is hidden either before or after the inputs are
// unlocked. The timer stops first in both cases, since a late tick would show the wait window
// again.
void T_Spirex::GiveWindowBack(bool waitHiddenLast)
{
    auto hideWait = [] {
        if (WaitForm) {
            WaitForm->JvGIFAnimator1->SetAnimate(false);
            WaitForm->hide();
        }
    };
    Timer1->stop();
    if (!waitHiddenLast)
        hideWait();
    sPanel1->setEnabled(true);
    sPanel2->setEnabled(true);
    sPanel5->setEnabled(true);
    onullinitialdata1->setEnabled(true);
    if (waitHiddenLast)
        hideWait();
    FCalculating = false;
}

void T_Spirex::ShowErrorBox(const QString& text)
{
    QMessageBox::critical(this, ApplicationTitle, text);
}

// Replaces the whole record, but refreshes no edit on the pages.
void T_Spirex::SetRecord(const TIData& record) { d = record; }
