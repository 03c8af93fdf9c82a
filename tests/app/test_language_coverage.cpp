// RUSSIAN.lng holds every text the program passes to its translation: the window is run in
// Russian through every coil form on both tabs, the LC tab and the options window, and each key
// that reaches the language loader must be a key of the file.
#include "AppFixture.h"

#include "app/_Options.h"
#include "platform/TLanguageLoader.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

namespace {

using Rows = std::vector<std::pair<int, long double>>;

struct Request {
    int form;
    int variant;
    long double inductance; // the wanted inductance of the tab "Coil", µH
    Rows rows;
};

// One calculation per coil form and variant on the tab "Coil" (rows of NumEditX1 to NumEditX7).
const Request CoilRequests[] = {
    {0, 0, 0.1L, {{1, 1}, {2, 10}}},
    {1, 0, 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}}},
    {1, 1, 5, {{1, 10}, {2, 10}, {5, 1}}},
    {2, 0, 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 1}}},
    {3, 0, 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 6}, {7, 1}}},
    {4, 0, 50, {{1, 10}, {2, 10}, {3, 0.2L}, {4, 0.25L}}},
    {4, 1, 50, {{1, 10}, {2, 10}, {3, 1}}},
    {5, 0, 10, {{1, 20}, {2, 10}, {3, 5}, {4, 0.5L}}},
    {6, 0, 100, {{1, 20}, {2, 10}, {3, 5}, {4, 100}, {5, 0.5L}}},
    {7, 0, 100, {{1, 30}, {2, 5.4L}, {3, 25.4L}, {4, 13.3L}, {5, 18.8L}, {6, 13.2L}, {7, 2000}}},
    {8, 0, 1, {{1, 30}, {2, 10}}},
    {9, 0, 1, {{1, 30}, {2, 10}}},
    {10, 0, 0.01L, {{1, 1}}},
    // A winding that cannot be realised: its log line is translated too.
    {1, 0, 100000, {{1, 1}, {2, 0.5L}, {3, 0.55L}, {5, 1}}},
};

// The same on the tab "Inductance" (rows of NumEditX9 to NumEditX14, NumEditX17, NumEditX18).
const Request InductanceRequests[] = {
    {0, 0, 0, {{1, 100}, {2, 1}, {3, 10}}},
    {1, 0, 0, {{1, 20}, {2, 0.5L}, {3, 0.55L}, {5, 10}, {6, 5}}},
    {2, 0, 0, {{1, 20}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 10}, {7, 5}}},
    {3, 0, 0, {{1, 20}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 10}, {7, 6.5L}, {8, 5}}},
    {4, 0, 0, {{1, 20}, {2, 20}, {3, 5}, {4, 0.3L}, {5, 0.35L}}},
    {4, 1, 0, {{1, 20}, {2, 20}, {3, 5}, {4, 5}, {5, 0.35L}}},
    {5, 0, 0, {{1, 20}, {2, 10}, {3, 5}, {4, 20}}},
    {6, 0, 0, {{1, 20}, {2, 10}, {3, 5}, {4, 20}, {5, 2000}}},
    {7, 0, 0, {{1, 30}, {2, 5.4L}, {3, 25.4L}, {4, 13.3L}, {5, 18.8L}, {6, 13.2L}, {7, 2000}, {8, 20}}},
    {8, 0, 0, {{1, 30}, {2, 10}, {3, 1}, {4, 0.5L}, {5, 7}}},
    {9, 0, 0, {{1, 30}, {2, 10}, {3, 7}}},
    {10, 0, 0, {{1, 20}, {2, 1}}},
    // A winding too large to sum: its log line is translated too.
    {4, 0, 0, {{1, 20}, {2, 20}, {3, 500}, {4, 0.3L}, {5, 0.35L}}},
    // A wire the table replaces: the block names the table's wire.
    {4, 0, 0, {{1, 10}, {2, 10}, {3, 0.5L}, {4, 0.063L}, {5, 0.071L}}},
};

class LanguageCoverageTest : public EnglishAppFixture {
protected:
    void SetUp() override
    {
        EnglishAppFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles({QStringLiteral("RUSSIAN")}));
        WriteIniText("[Language]\nDefault=RUSSIAN\n[SaveData]\nPrint_Image=1\nAdd_Result=1\n");
        TLanguageLoader::SetKeyObserver([this](const QString& key) { Keys.insert(key); });
    }
    void TearDown() override
    {
        TLanguageLoader::SetKeyObserver(nullptr);
        EnglishAppFixture::TearDown();
    }

    void Run(QPushButton* button)
    {
        button->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Window->Calculating(); }, 30000));
    }

    // The keys of the shipped file, letter for letter.
    static QSet<QString> FileKeys(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QSet<QString> keys;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0 && !line.startsWith(QLatin1Char(';')))
                keys.insert(TLanguageLoader::TrimKey(line.left(eq)));
        }
        return keys;
    }

    QSet<QString> Keys;
};

TEST_F(LanguageCoverageTest, RussianHoldsEveryKeyThatReachesTheLoader)
{
    T_Spirex& w = Start();
    ASSERT_EQ(w.Lang, "RUSSIAN");
    ASSERT_EQ(Control<QTabWidget>(w, "sPageControl1")->tabText(0), "Катушка");
    const char* const coilEdits[] = {"NumEditX1", "NumEditX2", "NumEditX3", "NumEditX4", "NumEditX5", "NumEditX6", "NumEditX7"};
    for (const Request& r : CoilRequests) {
        SCOPED_TRACE(testing::Message() << "coil, form " << r.form << " variant " << r.variant);
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(0);
        emit Control<TXPBar>(w, "JvXPBar1")->ItemClick(r.form);
        Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(r.variant);
        Control<TNumEditX>(w, "NumEditX8")->SetValue(r.inductance);
        w.d.Induct = r.inductance;
        for (const auto& [row, value] : r.rows)
            Control<TNumEditX>(w, coilEdits[row - 1])->SetValue(value);
        Run(Control<QPushButton>(w, "sButton1"));
    }
    const char* const inductanceEdits[] = {
        "NumEditX9", "NumEditX10", "NumEditX11", "NumEditX12", "NumEditX13", "NumEditX14", "NumEditX17", "NumEditX18"};
    for (const Request& r : InductanceRequests) {
        SCOPED_TRACE(testing::Message() << "inductance, form " << r.form << " variant " << r.variant);
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(1);
        emit Control<TXPBar>(w, "JvXPBar1")->ItemClick(r.form);
        Control<TRadioGroup>(w, "sRadioGroup4")->SetItemIndex(r.variant);
        for (const auto& [row, value] : r.rows)
            Control<TNumEditX>(w, inductanceEdits[row - 1])->SetValue(value);
        Run(Control<QPushButton>(w, "sButton2"));
    }
    // Sizes in inch: a wire length in inches, then one in feet.
    InitMeasure.dwLengthMultiplier = 25.4L;
    InitMeasure.ssLengthMeasureUnit = QStringLiteral("inch");
    for (const long double inductance : {0.05L, 50.0L}) {
        SCOPED_TRACE(testing::Message() << "coil in inch, " << static_cast<double>(inductance) << " uH");
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(0);
        emit Control<TXPBar>(w, "JvXPBar1")->ItemClick(1);
        Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
        Control<TNumEditX>(w, "NumEditX8")->SetValue(inductance);
        w.d.Induct = inductance;
        for (const auto& [row, value] : Rows{{1, 0.4L}, {2, 0.02L}, {3, 0.022L}, {5, 1}})
            Control<TNumEditX>(w, coilEdits[row - 1])->SetValue(value);
        Run(Control<QPushButton>(w, "sButton1"));
    }
    EXPECT_TRUE(Keys.contains("inches") && Keys.contains("fit"));
    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(2);
    for (int arrangement = 0; arrangement < 3; ++arrangement) {
        w.sRadioGroup5->SetItemIndex(arrangement);
        Control<TNumEditX>(w, "NumEditX15")->SetValue(10);
        Control<TNumEditX>(w, "NumEditX16")->SetValue(100);
        QTest::mouseClick(Control<QPushButton>(w, "sBitBtn1"), Qt::LeftButton);
    }
    {
        TfmOptions options(&w);
        options.show();
        EXPECT_EQ(options.sBitBtn2->text(), "Отмена");
        options.sBitBtn2->click();
    }
    // Re-translation after a language pick passes the same keys once more.
    LanguageItems().first()->trigger();
    Boxes.Texts.clear();

    // Texts without a Latin letter (numbers, Russian-only texts) need no entry, and neither do
    // texts already in Russian that pass once more (a label built from a translated one).
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    const QSet<QString> file = FileKeys(Folder + "Language/RUSSIAN.lng");
    QStringList missing;
    for (const QString& key : std::as_const(Keys))
        if (latin.match(key).hasMatch() && !cyrillic.match(key).hasMatch() && !file.contains(key))
            missing << key;
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "RUSSIAN.lng lacks:\n" << missing.join('\n').toStdString();
    EXPECT_GT(Keys.size(), 150);
}

} // namespace
