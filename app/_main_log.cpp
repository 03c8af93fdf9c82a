// The commands around the results log: copy, print, clear, and the two toolbar toggles. The
// commands follow the log: an empty log offers nothing to copy, save, clear or print.
#include "app/_main.h"

#include "platform/TIniFile.h"
#include "platform/TRichEdit.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QToolButton>
#include <stdexcept>

void T_Spirex::CreateLogCommands()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QString& caption) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    Copyselectedtoclipboard1 = item("Copyselectedtoclipboard1", QStringLiteral("Copy selected to clipboard"));
    Copyselectedtoclipboard1->setEnabled(false);
    N3 = PopupMenu1->addSeparator();
    N3->setObjectName(QStringLiteral("N3"));
    Copyalltoclipboard1 = item("Copyalltoclipboard1", QStringLiteral("Copy all to clipboard"));
    Savealltofile1 = item("Savealltofile1", QStringLiteral("Save all to file"));
    Clearall1 = item("Clearall1", QStringLiteral("Clear all"));

    // The menu opens only while the log has something in it; otherwise a right click shows
    // no menu at all.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (PopupMenu1AutoPopup)
            PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(pos));
    });

    connect(ToolButton1, &QToolButton::clicked, this, GuardedSlot(&T_Spirex::Copyselectedtoclipboard1Click));
    connect(Copyselectedtoclipboard1, &QAction::triggered, this, GuardedSlot(&T_Spirex::Copyselectedtoclipboard1Click));
    connect(ToolButton2, &QToolButton::clicked, this, GuardedSlot(&T_Spirex::Copyalltoclipboard1Click));
    connect(Copyalltoclipboard1, &QAction::triggered, this, GuardedSlot(&T_Spirex::Copyalltoclipboard1Click));
    connect(ToolButton4, &QToolButton::clicked, this, GuardedSlot(&T_Spirex::Clearall1Click));
    connect(Clearall1, &QAction::triggered, this, GuardedSlot(&T_Spirex::Clearall1Click));
    connect(ToolButton5, &QToolButton::clicked, this, GuardedSlot(&T_Spirex::ToolButton5Click));
    // Only the user's clicks store the toggles; setting them from the settings does not.
    connect(bSetImage, &QToolButton::clicked, this, GuardedSlot(&T_Spirex::bSetImageClick));
    connect(tbAddResult, &QToolButton::clicked, this, GuardedSlot(&T_Spirex::tbAddResultClick));

    connect(RichEdit1, &QTextEdit::selectionChanged, this, [this] { RichEdit1SelectionChange(); });
    connect(RichEdit1, &QTextEdit::textChanged, this, [this] { RichEdit1Change(); });
    RichEdit1Change();
    RichEdit1SelectionChange();
}

void T_Spirex::Copyalltoclipboard1Click() { RichEdit1->CopyAllToClipboard(); }

void T_Spirex::Copyselectedtoclipboard1Click() { RichEdit1->CopySelectedToClipboard(); }

void T_Spirex::RichEdit1SelectionChange()
{
    const bool selected = RichEdit1->SelLength() >= 1;
    ToolButton1->setEnabled(selected);
    Copyselectedtoclipboard1->setEnabled(selected);
}

void T_Spirex::RichEdit1Change()
{
    // A picture alone counts as content.
    const bool content = !RichEdit1->document()->isEmpty();
    PopupMenu1AutoPopup = content;
    for (QToolButton* b : {ToolButton2, ToolButton3, ToolButton4, ToolButton5})
        b->setEnabled(content);
}

void T_Spirex::Clearall1Click()
{
    RichEdit1->ClearAll();
    PopupMenu1AutoPopup = false;
    CalculateCount = 0;
}

void T_Spirex::ToolButton5Click()
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        throw std::runtime_error(TranslateText(QStringLiteral("There is no default printer currently selected")).toStdString());
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    PrintLog(printer);
}

void T_Spirex::PrintLog(QPrinter& printer)
{
    // A file printer without a file is what Qt gives when no printer is installed.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        throw std::runtime_error(TranslateText(QStringLiteral("There is no default printer currently selected")).toStdString());
    printer.setDocName(QString());
    if (!RichEdit1->PrintTo(printer))
        throw std::runtime_error(TranslateText(QStringLiteral("The results could not be printed")).toStdString());
}

void T_Spirex::bSetImageClick()
{
    SettingsIni->WriteBool(QStringLiteral("SaveData"), QStringLiteral("Print_Image"), bSetImage->isChecked());
}

void T_Spirex::tbAddResultClick()
{
    SettingsIni->WriteBool(QStringLiteral("SaveData"), QStringLiteral("Add_Result"), tbAddResult->isChecked());
}
