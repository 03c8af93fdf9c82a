#pragma once
// The about window of Help > About: name and version, texts of the resource module in the
// interface language, the project's web and e-mail links, and four toggle buttons that show
// longer documents (thanks, conditions for use, translation, donation) in a pane.
#include <QDialog>
#include <QLabel>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

// A label that reads as a link and reports clicks; without an address it is plain text.
class TWebLabel : public QLabel {
    Q_OBJECT
public:
    explicit TWebLabel(QWidget* parent = nullptr);
    // Shows text as a link when active, as plain text otherwise.
    void SetLink(const QString& text, bool active);
    bool Active() const { return FActive; }
signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FActive = false;
};

class TAboutWnd : public QDialog {
    Q_OBJECT
public:
    explicit TAboutWnd(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* sLabelFX1;
    QLabel* sLabel6;
    QLabel* sLabel2;
    QLabel* sLabel4;
    QLabel* sLabel5;
    QPlainTextEdit* sMemo1;
    QLabel* sLabel3;
    TWebLabel* sWebLabel2;
    TWebLabel* sWebLabel1;
    QLabel* sLabel1;
    QTextEdit* sRichEdit1;
    QMenu* PopupMenu1;
    QAction* Copyselectedtoclipboard1;
    QPushButton* sBitBtn3;
    QPushButton* sBitBtn4;
    QPushButton* sBitBtn1;
    QPushButton* sBitBtn2;
    QPushButton* sBitBtn5;

    void FormCreate();
    void FormShow();
    void sBitBtn1Click();
    void sBitBtn2Click();
    void sBitBtn3Click();
    void sBitBtn4Click();
    void sBitBtn5Click();
    void sWebLabel1Click();
    void sWebLabel2Click();
    void sRichEdit1SelectionChange();
    void Copyselectedtoclipboard1Click();
    void FormClick();

    // The context menu opens on a right click (only while "Donate" is down with a selection).
    bool PopupEnabled() const { return FPopupEnabled; }
    // The addresses for the interface language; empty when the build sets none.
    QString WebAddress() const;
    QString MailAddress() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool Russian() const;
    QString Translate(const QString& english) const;
    // The labels whose texts depend on the language take the room their texts need.
    void PlaceTextLines();
    // A text button was clicked: shows its document or, when it was already down, hides the pane.
    void TextButtonClick(QPushButton* button, int document);
    // Sizes the buttons to their captions and the window to the buttons.
    void PlaceButtons();

    bool FPopupEnabled = false;
    bool FButtonsMade = false; // style and font changes come already while the window is built
};

extern TAboutWnd* AboutWnd;
