#pragma once
// The resources a plug-in library carries inside its own file (menu picture, window picture,
// button glyphs, icon, string table, documents): a Qt binary resource file wrapped in a block
// that the build links into the library (cmake/SpirexPlugin.cmake writes it).
//
// Block layout, in the library's read-only data:
//   16 bytes   magic: 0x7F "SPIREX-RESOURCE"
//   4 bytes    n, the size of the resource file in bytes (little-endian)
//   4 bytes    ~n, a check that this is a block and not a stray copy of the magic
//   n bytes    the resource file (the output of "rcc --binary")
//
// Each block is registered under a root of its own while it is read, so two libraries never
// see each other's names, however alike.
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

// The resource file of the first well-formed block in bytes; empty when there is none.
QByteArrayView FindResourceBlock(QByteArrayView bytes);

// The resource file of the loaded module (program or library) that holds the given address,
// read from its mapped segments; empty when the module has no block.
QByteArrayView ModuleResourceBlock(const void* addressInModule);

// Registers one resource file under a root of its own for the object's lifetime. The bytes must
// stay valid (the library loaded) until the object is gone.
class TResourceBlock {
public:
    explicit TResourceBlock(QByteArrayView rcc);
    ~TResourceBlock();
    TResourceBlock(const TResourceBlock&) = delete;
    TResourceBlock& operator=(const TResourceBlock&) = delete;

    bool IsValid() const { return FRegistered; }
    // Resource path of a name of the block, e.g. ":/spm-7f01c2a4e010/coil"; empty when the block is invalid.
    QString Path(const QString& name) const;
    QByteArray Data(const QString& name) const;

    // A picture of the block (PNG, BMP or SVG), SVG drawn at `size` (its own size when empty);
    // a null image when the name is missing or unreadable.
    QImage Picture(const QString& name, const QSize& size = QSize()) const;

private:
    QString FRoot;
    const uchar* FData = nullptr;
    bool FRegistered = false;
};
