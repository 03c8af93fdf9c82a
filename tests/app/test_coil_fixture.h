#pragma once
// The main window on the tab "Coil": a coil form picked, its edits filled, Calculate pressed and
// the log block read back line by line.
#include "AppFixture.h"

#include "engine/_thread_calculate.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>

#include <utility>
#include <vector>

// Row number and value in the display unit, typed in this order.
using Rows = std::vector<std::pair<int, long double>>;

// Keeps every record the worker's report hands back, to compare with the window's d.
class RecordingSpirex : public T_Spirex {
public:
    void SetRecord(const TIData& record) override
    {
        Reported = record;
        ++Reports;
        T_Spirex::SetRecord(record);
    }
    TIData Reported{};
    int Reports = 0;
};

inline bool SameRecord(const TIData& a, const TIData& b) { return std::memcmp(&a, &b, sizeof(TIData)) == 0; }

class CoilTabFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        CopyModule();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void TearDown() override
    {
        if (Window)
            WaitForReport();
        AppFixture::TearDown();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The window shown, as the program starts it, with pictures off and the additional results
    // of the LC circuit off unless a test turns them on.
    RecordingSpirex& Open(const QString& language = QStringLiteral("ENGLISH"))
    {
        Window = std::make_unique<RecordingSpirex>();
        Window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        QApplication::processEvents();
        W().Lang = language;
        W().bSetImage->setChecked(false);
        W().tbAddResult->setChecked(false);
        return W();
    }

    RecordingSpirex& W() { return static_cast<RecordingSpirex&>(*Window); }

    // Picks a coil form as the bar does and rebuilds the tab "Coil".
    void Select(int form, long double wantedInductance = 10)
    {
        W().d.Induct = wantedInductance;
        W().FormCoil = form;
        Control<QTabWidget>(W(), "sPageControl1")->setCurrentIndex(0);
        W().ShowActivePage();
    }

    TNumEditX* Edit(int row) const
    {
        const char* const names[] = {"NumEditX1", "NumEditX2", "NumEditX3", "NumEditX4", "NumEditX5", "NumEditX6", "NumEditX7"};
        return Control<TNumEditX>(*Window, names[row - 1]);
    }

    void Fill(const Rows& rows) const
    {
        for (const auto& [row, value] : rows)
            Edit(row)->SetValue(value);
    }

    void WaitForReport()
    {
        QElapsedTimer clock;
        clock.start();
        while (Window->Calculating() && clock.elapsed() < 120000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
    }

    // Presses Calculate and waits for the report.
    void Calculate()
    {
        Control<QPushButton>(*Window, "sButton1")->click();
        WaitForReport();
    }

    // The log's lines; a picture stands as U+FFFC.
    QStringList LogLines() const
    {
        QStringList lines = Control<TRichEdit>(*Window, "RichEdit1")->toPlainText().split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The header of block n on the tab "Coil" for the current coil form.
    QStringList Header(int n, const QString& inductance = QStringLiteral("10")) const
    {
        return {QString::number(n) + QStringLiteral(" ----------------------------------------"),
            QStringLiteral("Coil calculation"), QStringLiteral("\u2014 ") + Control<QLabel>(*Window, "sLabelFX4")->text(),
            QStringLiteral("\tCoil inductance ") + inductance + QStringLiteral(" \u00B5H")};
    }

    // Opens the pick list of a wire-size edit as a right-click does, and closes its popup.
    void RightClick(TNumEditX* edit)
    {
        QTest::mouseClick(edit, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QApplication::processEvents();
        for (QComboBox* c : {Control<QComboBox>(*Window, "sComboBox1"), Control<QComboBox>(*Window, "sComboBox3")})
            c->hidePopup();
    }

    // A pick from a drop-down, as the user makes it.
    static void Pick(QComboBox* c, const QString& item)
    {
        const int i = c->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }

    QComboBox* WireList() const { return Control<QComboBox>(*Window, "sComboBox1"); }
    QComboBox* InsulationList() const { return Control<QComboBox>(*Window, "sComboBox2"); }
    TRadioGroup* Variants() const { return Control<TRadioGroup>(*Window, "sRadioGroup1"); }

    // The window's state between calculations.
    void ExpectIdle()
    {
        EXPECT_FALSE(Window->Calculating());
        EXPECT_FALSE(Control<QTimer>(*Window, "Timer1")->isActive());
        EXPECT_TRUE(Control<QFrame>(*Window, "sPanel1")->isEnabled());
        EXPECT_TRUE(Control<QFrame>(*Window, "sPanel2")->isEnabled());
        EXPECT_TRUE(Control<QFrame>(*Window, "sPanel5")->isEnabled());
        EXPECT_EQ(Window->cursor().shape(), Qt::ArrowCursor);
    }
};
