#pragma once
// Skins: a skin is a Qt style sheet in a file "<name>.asz" of the skin folder. The default skin
// manager styles the whole application while it is active; inactive, the application has the
// platform's plain look. A skin that cannot be read as a style sheet is not applied.
//
// Pictures of a skin (url(...)) are files of the skin folder, named by a relative path.
//
// A skin names two colours for the coil-form bar in a rule of its own, which Qt ignores:
//   SkinColors { active-edit: #ffffff; global: #3a6ea5; }
#include <QColor>
#include <QObject>
#include <QString>

class TSkinManager : public QObject {
    Q_OBJECT
public:
    // isDefault: this manager styles the application (only one should).
    explicit TSkinManager(bool isDefault, QObject* parent = nullptr);
    ~TSkinManager() override;

    QString SkinDirectory() const { return FDirectory; }
    void SetSkinDirectory(const QString& directory);
    QString SkinName() const { return FName; }
    // Sets the skin and reads its file; the look changes when the manager is active.
    void SetSkinName(const QString& name);

    bool Active() const { return FActive; }
    void SetActive(bool active);

    // Changes between BeginUpdate and EndUpdate are applied once, at EndUpdate.
    void BeginUpdate();
    void EndUpdate(bool repaint = false);
    // Applies the current skin (or the plain look) to the application.
    void UpdateSkin(bool repaint = false);
    // Reads the skin file again.
    void ReloadPackedSkin();

    // The style sheet read from the skin file, its pictures with their full paths; empty when
    // there is none or it was refused.
    QString StyleSheet() const { return FStyleSheet; }
    bool SkinLoaded() const { return !FStyleSheet.isEmpty(); }
    // The skin's colour of an edit field with the focus, and its global (title) colour; the
    // platform's colours when no skin is loaded or the skin names none.
    QColor ActiveEditColor() const;
    QColor GlobalColor() const;

    // Whether text is a style sheet Qt accepts (it is parsed on a scratch widget).
    static bool ValidStyleSheet(const QString& text);
    // A skin file larger than this is refused.
    static constexpr qint64 MaxSkinSize = 1024 * 1024;

    // The application's default manager, or null.
    static TSkinManager* DefaultManager();

signals:
    // The look of the application changed (a skin applied or removed).
    void SkinChanged();

private:
    void Read();
    void Apply();

    bool FDefault;
    QString FDirectory;
    QString FName;
    QString FStyleSheet;
    QColor FActiveEdit;
    QColor FGlobal;
    bool FActive = false;
    int FUpdating = 0;
    bool FPending = false;
};
