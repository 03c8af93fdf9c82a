// Tab "Coil": the Calculate request. It opens a numbered block in the log, reads the edits of
// the current coil form into d with an input line each, checks them, and starts the worker.
#include "app/_main.h"
#include "app/_main_forms.h"

#include "engine/Mathematics.h"
#include "engine/_log_line.h"
#include "platform/TIniFile.h"
#include "platform/TRadioGroup.h"
#include "platform/TRichEdit.h"
#include "shared/InsertBitmapToRichEdit.h"
#include "shared/NumEditX.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <stdexcept>

using namespace forms;

namespace {

// A warning check failed: the box has been shown, the request ends without a worker.
struct Stopped {};

} // namespace

// Reads the edits of one coil form into d and writes its input lines, in the order the form
// gives them.
class T_Spirex::CoilInputs {
public:
    explicit CoilInputs(T_Spirex& w) : W(w), Variant(CoilVariant(w)) {}

    // Row's edit into its field, as leaving it does.
    void Store(int row) { W.StoreShown(Edit(W, row)); }

    // The field's stored value and the multiplier it was stored with.
    long double Stored(int row) const { return FieldValue(W.d, CoilField(W.FormCoil, row, Variant)); }
    long double StoredWith(int row) const { return Multiplier(CoilField(W.FormCoil, row, Variant).conv); }

    void Line(const QString& text) { W.RichEdit1->AppendLine(text); }

    // The unit of the row's number: the label beside a wire list names the list's mm instead.
    QString Unit(int row) const
    {
        const Conv conv = CoilField(W.FormCoil, row, Variant).conv;
        return HasUnit(conv) ? UnitText(W, conv) : UnitLabel(W, row)->text();
    }

    // The row's caption, value and unit label, then what follows them.
    void Measured(int row, const QString& after = QString())
    {
        Line(LogLine(LineMark::Input, Caption(W, row)->text(), InputNumber(Stored(row), StoredWith(row)), Unit(row)) + after);
    }

    // The gauge last picked is named only beside its own diameter, as the line shows it: a size
    // typed since then is no gauge.
    void Wire(int row)
    {
        QString gauge;
        const long double m = StoredWith(row);
        if (W.IsAWG == 1 && W.AWG > 0 && InputNumber(AwgDiameter(W.AWG), m) == InputNumber(Stored(row), m))
            gauge = QStringLiteral(" (AWG-") + QString::number(W.AWG) + QLatin1Char(')');
        Measured(row, gauge);
    }

    void Count(int row)
    {
        Line(LogLine(LineMark::Input, Caption(W, row)->text(), InputNumber(Stored(row), 1)));
    }

    void Choice(const QString& caption, const QString& text) { Line(LogLine(LineMark::Input, caption, text, std::nullopt, u": ")); }

    // A warning check: the text as it is, in a warning box.
    void Warn(bool failed, const char* text)
    {
        if (!failed)
            return;
        QMessageBox::warning(&W, ApplicationTitle, QString::fromLatin1(text));
        throw Stopped{};
    }

    // An error check: the request ends with an error carrying the text.
    static void Fail(bool failed, const char* text)
    {
        if (failed)
            throw std::runtime_error(text);
    }

    // Runs the form's input steps; mt and wireType as the form sets them.
    void Read(material& mt, int& wireType);

private:
    T_Spirex& W;
    const int Variant;
};

void T_Spirex::CoilInputs::Read(material& mt, int& wireType)
{
    TIData& d = W.d;
    for (const Step& step : Describe(W.FormCoil).coil.request[VariantSlot(Variant)]) {
        switch (step.op) {
        case Op::Store: Store(step.row); break;
        case Op::InputLine: Measured(step.row); break;
        case Op::WireLine: Wire(step.row); break;
        case Op::CountLine: Count(step.row); break;
        case Op::Warn: Warn(step.failed(d), step.text); break;
        case Op::Fail: Fail(step.failed(d), step.text); break;
        case Op::Material: mt = MaterialOfIndex(W.sRadioGroup6->ItemIndex()); break;
        case Op::InsulationLine:
            if (IsRussian(W))
                Line(LogLine(LineMark::Input, W.sLabel8->text(), W.sComboBox2->itemText(W.OfferedInsulation())));
            break;
        case Op::InsulationChoice:
            if (!W.sComboBox2->isHidden())
                Choice(W.sLabel10->text(), W.sComboBox2->currentText());
            break;
        case Op::WireTypeFromList: wireType = W.OfferedInsulation(); break;
        case Op::SaveVariant:
            W.SettingsIni->WriteInteger(QStringLiteral("SaveData"),
                QLatin1String(Describe(W.FormCoil).coil.variant.key), Variant);
            break;
        case Op::VariantChoice: {
            const QStringList variants = W.sRadioGroup1->Items();
            if (Variant < 0 || Variant >= variants.size())
                throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(Variant).toStdString());
            Choice(W.sRadioGroup1->title(), variants.at(Variant));
            if (!W.sPanel9->isHidden() && W.sSpeedButton1)
                W.sSpeedButton1Click();
            if (const QString core = W.OfferedCore(); !core.isEmpty())
                Line(LogLine(LineMark::Input, core));
            break;
        }
        case Op::SetRatio: d.pcb_ratio = W.sTrackBar1->value() / 10.0L; break;
        case Op::RatioLine:
            Choice(W.sGroupBox6->title(), GeneralFormat(d.pcb_ratio));
            break;
        }
    }
}

void T_Spirex::sButton1Click()
{
    if (FCalculating)
        return; // the running calculation's report still belongs to the last block
    TakeTypedValue(); // a click that takes no focus still reads what is being typed
    // The default cursor comes back on every way out.
    struct Hourglass {
        QWidget* w;
        explicit Hourglass(QWidget* window) : w(window) { w->setCursor(Qt::WaitCursor); }
        ~Hourglass() { w->unsetCursor(); }
    } hourglass(this);

    Guarded([this] {
        OpenResultBlock(true);

        material mt = Al;
        int wireType = 0;
        try {
            CoilInputs(*this).Read(mt, wireType);
        } catch (const Stopped&) {
            return;
        }
        StartCalculation(mt, wireType, CoilVariant(*this));
    });
}
