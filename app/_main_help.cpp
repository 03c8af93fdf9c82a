// Help pages and saved logs. The help opens in the desktop's browser; the log is saved as RTF into
// the folder "Save" beside the program, and a saved file is handed to the desktop to show.
#include "app/_main.h"

#include "app/_main_forms.h"
#include "engine/_coil_form.h"
#include "engine/_const.h"
#include "platform/TRichEdit.h"
#include "shared/HelpPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTabWidget>
#include <QUrl>
#include <memory>
#include <stdexcept>

// The help sites are build settings (SPIREX_HELP_SITE_EN, SPIREX_HELP_SITE_RU).

namespace {

struct HelpPage {
    const char* ru;
    const char* en;
};

// By coil form; the printed and thin-film coils (8 to 10) share one page.
const HelpPage CoilFormPages[11] = {
    {"/man/loop.html", "/single-loop-of-wire.html"},
    {"/man/onelayer-inductor.html", "/single-layer-coil.html"},
    {"/man/pitch-inductor.html", "/coil-with-winding-pitch.html"},
    {"/man/poligonal-former.html", "/coil-on-not-circular-former.html"},
    {"/man/multilayer-inductor.html", "/multi-layer-coil.html"},
    {"/man/toroidal.html", "/toroid-air-core-coil.html"},
    {"/man/ferrite.html", "/ferrite-toroid-core.html"},
    {"/man/pot-core.html", "/ferrite-pot-core.html"},
    {"/man/pcb.html", "/pcb-coil.html"},
    {"/man/pcb.html", "/pcb-coil.html"},
    {"/man/pcb.html", "/pcb-coil.html"},
};
const HelpPage CircuitPage = {"/man/lcr.html", "/lc-resonance-calculation.html"};

constexpr int ConturPage = 2;

// A site with a scheme is a web address; one without is a folder, absolute or relative to the
// program folder. No site at all is the help shipped beside the program.
QUrl HelpAddress(const QString& configured, const QString& shipped, const QString& page)
{
    const QString site = configured.isEmpty() ? shipped : configured;
    const QUrl url(site);
    if (!url.isRelative() && url.scheme().size() > 1)
        return QUrl(site + page);
    const QString folder = QDir::isAbsolutePath(site) ? site : ProgramFolder + site;
    return QUrl::fromLocalFile(QDir::cleanPath(folder + page));
}

} // namespace

QUrl T_Spirex::HelpPageUrl() const
{
    const HelpPage* page = nullptr;
    if (sPageControl1->currentIndex() == ConturPage)
        page = &CircuitPage;
    else if (coilform::IsForm(FormCoil))
        page = &CoilFormPages[FormCoil];
    if (!page)
        return QUrl();
    return forms::IsRussian(*this) ? HelpAddress(QStringLiteral(SPIREX_HELP_SITE_RU), QStringLiteral("Help/ru"), QLatin1String(page->ru))
                                   : HelpAddress(QStringLiteral(SPIREX_HELP_SITE_EN), QStringLiteral("Help/en"), QLatin1String(page->en));
}

void T_Spirex::Help2Click()
{
    const QUrl url = HelpPageUrl();
    if (!url.isEmpty())
        OpenHelpUrl(url, this, ApplicationTitle, TranslateText(QLatin1String(HelpPageFailedKey)));
}

QString T_Spirex::SaveFolder() const
{
    // One level only. When it cannot be made the dialogs start where the platform chooses.
    const QString folder = ProgramFolder + QStringLiteral("Save");
    if (QFileInfo(folder).isDir() || QDir().mkdir(folder))
        return folder;
    return QString();
}

QFileDialog* T_Spirex::NewLogDialog(bool save, const QString& folder)
{
    auto* dialog = new QFileDialog(this, TranslateText(save ? QStringLiteral("Save") : QStringLiteral("Open")),
        folder, QStringLiteral(".rtf (*.rtf)"));
    dialog->setObjectName(save ? QStringLiteral("sSaveDialog1") : QStringLiteral("sOpenDialog1"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDefaultSuffix(QStringLiteral("rtf"));
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setSizeGripEnabled(true);
    return dialog;
}

namespace {

// The one file the user confirmed in the dialog, or empty.
QString RunForFile(QFileDialog& dialog, const std::function<bool(QFileDialog&)>& runner)
{
    const bool confirmed = runner ? runner(dialog) : dialog.exec() == QDialog::Accepted;
    return confirmed ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

void T_Spirex::Save1Click()
{
    const QString folder = SaveFolder();
    if (RichEdit1->LineCount() < 1)
        return;
    const std::unique_ptr<QFileDialog> dialog(NewLogDialog(true, folder));
    const QString file = RunForFile(*dialog, RunLogDialog);
    if (file.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(file);
    // The dialog takes a typed name in a missing folder as it is; nothing is made there.
    if (!QFileInfo(file).absoluteDir().exists())
        throw std::runtime_error(TranslateText(QStringLiteral("Cannot create file \"%1\". The folder does not exist"))
                                     .arg(shown).toStdString());
    // Written whole or not at all: an existing file is replaced only by a complete one.
    QString error;
    if (!RichEdit1->SaveToRtf(file, &error))
        throw std::runtime_error(TranslateText(QStringLiteral("Cannot create file \"%1\". %2"))
                                     .arg(shown, error).toStdString());
}

void T_Spirex::Open1Click()
{
    const QString folder = SaveFolder();
    const std::unique_ptr<QFileDialog> dialog(NewLogDialog(false, folder));
    const QString file = RunForFile(*dialog, RunLogDialog);
    if (!file.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
