#pragma once
// Single-line edit for every number typed into the program and its plug-ins: a value beside
// the text, only number characters let in, the text kept in the locale's number format while
// the user types. The text is only the value rounded for showing: an edit left without typing
// keeps its value to the bit, and only a typed text is read back into the value (when the edit
// is left, or by Commit()). Dropped text is refused: a drop puts text into an edit without
// entering it, and no leaving would ever read it back.
//
// The decimal and thousands separators are those of QLocale() (the default locale), read at
// each use. The edit has no change signal of its own: callers read Value() and react to
// Exit(), which comes after the value is committed and the text re-formatted. textChanged()
// of the base class fires on every keystroke and must not be used to read the value.
//
// The platform's editing shortcuts (select all, cut, copy, paste, undo, redo) pass the typing
// filter; a text they bring in is normalised like a typed one.
//
// Built with NUMEDITX_OLDER_REVISION defined, the edit behaves as the plug-ins' older builds
// expect: whole-number re-grouping on every change while the text holds no decimal separator,
// and no check of the characters a paste brings in.

#include <QLineEdit>
#include <QString>

#include <utility>

class TNumEditX : public QLineEdit
{
    Q_OBJECT

public:
    enum TAlign { eaLeft, eaCenter, eaRight };
    // _1 ... _8 show that many decimals (the ordinal minus 1).
    enum TFormatting { Auto, Curr, _1, _2, _3, _4, _5, _6, _7, _8 };

    explicit TNumEditX(QWidget* parent = nullptr);

    long double Value() const { return FieldValue; }
    // A value equal to the current one (exact comparison) leaves the text alone; a value that
    // is not finite is refused.
    void SetValue(long double v);

    TAlign Alignment() const { return FAlign; }
    void SetAlignment(TAlign a);
    TFormatting Formatting() const { return FFormatting; }
    void SetFormatting(TFormatting f);

    // Takes a typed text as leaving the edit would, for a reader that comes while the edit keeps
    // the focus (a menu, the window closing). Nothing happens when nothing was typed since the
    // value was last committed or set.
    void Commit();
    // Commit() of the window's focused widget, when that is a numeric edit.
    static void CommitFocusedIn(const QWidget* window);

signals:
    void Enter();   // the edit received the focus; its whole text is selected
    void Exit();    // the edit lost the focus; Value() is committed, the text re-formatted
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    // Lets tests build either revision in one program; the public constructor takes the
    // revision the unit was built with.
    TNumEditX(QWidget* parent, bool olderRevision);

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void UpdateText();
    void ParseText();
    void Change();
    void Normalise(const QString& t);
    std::pair<int, int> InsertedRange(const QString& before, const QString& after) const;
    void ChangeOlder();
    static QString TextToValue(const QString& text);

    long double FieldValue = 0;
    TAlign FAlign = eaLeft;
    TFormatting FFormatting = Auto;
    bool FOlderRevision = false;
    bool FWritingText = false;  // the edit writes its own committed text: no normalising
    bool FNormalising = false;  // the edit rewrites a changed text: its points are its own
    bool FSelectOnPress = false;  // entered by a click, the entry handler replaced the text
    bool FTyped = false;  // the text was typed since the value was last committed or set

    // The text and selection as the latest event to the edit found them, and the text before
    // the latest change: together they tell which part of a text a paste or a key inserted.
    struct EditState
    {
        QString text;
        int selectionStart = -1;
        int selectionLength = 0;
        int cursor = 0;
    };
    EditState FBeforeEvent;
    QString FLastText;
};
